#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// One running game to a data folder: two would write over each other's save with
// older records and share its temporary files. The game holds an advisory lock on
// a small file in the folder (kFileName, which holds the holder's process id) for
// as long as it runs; the system drops the lock when the process ends, also by a
// crash or a kill, so no stale lock is ever left behind.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "in-use.lock";

  // Takes the lock on `folder` (made when missing) for the rest of the process.
  // Empty when it is held, or when the folder cannot be written at all (then no
  // game can change anything in it, and the save reports the folder's problem);
  // otherwise the reason the game must not use the folder, such as another game
  // holding it, as one line naming the folder.
  static std::string Acquire(const std::filesystem::path& folder);
};

}  // namespace Platform
