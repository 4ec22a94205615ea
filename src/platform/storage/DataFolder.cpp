/*
 * Settles on one folder for the player's files and creates it on demand. The first Get without an
 * earlier Set picks the default from the environment; each Get then tries to create the folder
 * again, so one that failed before can still appear later. The state is a plain function-local
 * static without a lock.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

struct DataFolderState {
  std::optional<fs::path> chosen;
  bool reportedFailure = false;
};

DataFolderState& State() {
  static DataFolderState state;
  return state;
}

const bool registered = StaticRegistry::Register([] { State() = DataFolderState{}; });

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // The user database answers when HOME is unset or empty; the current folder is the last resort.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

fs::path DefaultFolder() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "ovrelux";
  }
  return HomeFolder() / ".local" / "share" / "ovrelux";
}

}  // namespace

void DataFolder::Set(fs::path folder) {
  (void)registered;
  fs::path chosen = fs::absolute(folder).lexically_normal();
  // The same folder again (the start sets it twice) keeps its failure told once.
  if (State().chosen == chosen) return;
  State().chosen = std::move(chosen);
  State().reportedFailure = false;
}

fs::path DataFolder::Get() {
  auto& state = State();
  if (!state.chosen) state.chosen = DefaultFolder();
  if (!CreatePrivateFolder(*state.chosen) && !state.reportedFailure) {
    // Saved at once, because the stat below can overwrite errno.
    const int error = errno;
    state.reportedFailure = true;
    struct stat info {};
    // A file at the folder's name makes mkdir say EEXIST, which would mislead in the log, so this
    // case gets its own words.
    const bool other = ::stat(state.chosen->c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
    Debug::LogError("The data folder \"" + state.chosen->string() + "\" cannot be created: " +
                    (other ? std::string("something else has its name") : std::strerror(error)) +
                    ".");
  }
  return *state.chosen;
}

bool DataFolder::CreatePrivateFolder(const fs::path& folder) {
  if (folder.empty()) return false;
  fs::path partial;
  // For /home/u/x it tries /, /home, /home/u and /home/u/x in turn; EEXIST just means going one
  // level deeper.
  for (const fs::path& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  // EEXIST is also given for a plain file, so the end result is checked to be a folder.
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void DataFolder::Reset() { State() = DataFolderState{}; }

}  // namespace Platform
