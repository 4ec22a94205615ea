#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Platform {

// The whole content of a file from outside the program, read without surprises: a
// named pipe never blocks the reader unless pipes are asked for, nothing beyond
// `maxBytes` is held, and every failure says why.
struct FileInput {
  enum class Accept {
    RegularFiles,        // a regular file only (saves, content files)
    AnythingButFolders,  // also a pipe or a device, read until it ends (scenarios)
  };
  enum class Outcome {
    Ok,
    CannotOpen,  // missing, no permission, ...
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
};

}  // namespace Platform
