#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Adds to a small file of the game's own (created 0600 when missing) without
// surprises: a named pipe, a folder or anything else that is not a regular file in
// its place is refused at once, never written through nor waited on.
struct FileOutput {
  enum class Outcome {
    Ok,
    Full,    // the file would grow beyond maxFileBytes: nothing was added
    Failed,  // see reason
  };
  Outcome outcome = Outcome::Ok;
  std::string reason;  // when Failed, e.g. "it is a named pipe, not a file"

  bool Ok() const { return outcome == Outcome::Ok; }

  // Appends `bytes` (nothing: only makes sure the file exists).
  static FileOutput Append(const std::filesystem::path& path, std::string_view bytes,
                           std::size_t maxFileBytes);
};

}  // namespace Platform
