#pragma once

#include <filesystem>

namespace Platform {

// The folder of the player's files (save file, device id, preferences):
// "$XDG_DATA_HOME/ovrelux", by default "~/.local/share/ovrelux", or the folder
// given on the command line with --data-dir.
class DataFolder {
 public:
  // Uses the given folder from now on (--data-dir, tests).
  static void Set(std::filesystem::path folder);
  // The folder, created with mode 0700 when missing. When it cannot be created the
  // error is logged once and the path is returned anyway; writes there then fail
  // with their own clear errors.
  static std::filesystem::path Get();
  // Creates a folder and its missing parents with mode 0700; existing folders keep
  // their mode. False when it cannot be made.
  static bool CreatePrivateFolder(const std::filesystem::path& folder);
  static void Reset();
};

}  // namespace Platform
