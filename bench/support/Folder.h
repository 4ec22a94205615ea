/*
 * Ties a uniquely named directory to an object's lifetime.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace Bench {

// A temporary folder, removed with everything in it.
class Folder {
 public:
  explicit Folder(const char* name = "ovrelux-bench") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern has to be a writable string.
    path_ = ::mkdtemp(pattern.data());
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  // A copy would remove the same path a second time.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Bench
