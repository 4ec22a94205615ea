#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

// The whole content of a file from outside the program, read without surprises: a
// named pipe never blocks the reader unless pipes are asked for, nothing beyond
// `maxBytes` is held, and every failure says why. Every small file the game keeps
// (preferences, ids, markers, caches) is read through here.
struct FileInput {
  enum class Accept {
    RegularFiles,        // a regular file only (saves, content files)
    AnythingButFolders,  // also a pipe or a device, read until it ends (scenarios)
  };
  enum class Outcome {
    Ok,
    Missing,     // no such file (nor folder on its path)
    CannotOpen,  // it is there but cannot be opened: no permission, ...
    NotAFile,    // a folder, or a pipe or device where only regular files are taken
    TooLarge,    // more than maxBytes
    ReadFailed,  // an error while reading
  };

  Outcome outcome = Outcome::Ok;
  std::string bytes;   // the content when Ok
  std::string reason;  // otherwise why, e.g. "it is a named pipe, not a file"

  bool Ok() const { return outcome == Outcome::Ok; }

  static FileInput Read(const std::filesystem::path& path, std::size_t maxBytes,
                        Accept accept = Accept::RegularFiles);

  // A regular file opened for reading, for callers that read it piece by piece: the
  // same checks as Read (never blocks, regular files only, at most maxBytes by its
  // size) before a byte is read. Closes the file when it goes.
  class Opened {
   public:
    Opened() = default;
    Opened(Opened&& other) noexcept;
    Opened& operator=(Opened&& other) noexcept;
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened();

    bool Ok() const { return outcome == Outcome::Ok; }
    int fd() const { return fd_; }

    Outcome outcome = Outcome::Ok;
    std::uint64_t size = 0;  // the file's size when it was opened
    std::string reason;      // as Read's

   private:
    friend struct FileInput;
    int fd_ = -1;
  };
  static Opened Open(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace Platform
