/*
 * Keeps a map of named whole numbers in process-wide statics, filled from a JSON file on first use
 * and written back as a whole. The accessors and Save reach the map through Live(), which calls
 * Read() once and then serves the cached result. Read() also decides the fate of a file it
 * rejects: damaged content is renamed away, while a file that could not be read leaves a reason in
 * Unreadable(). Save() honours that reason by refusing to write until ResetStatics clears it.
 */
#include "platform/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/DateTime.h"
#include "platform/FileInput.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/DataFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::int64_t, std::less<>>;

// Far more than any set of preferences; a larger file is damaged.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// An empty optional means the file has not been read yet, which differs from a read that produced
// no values. The static sits inside a function so that it exists whenever it is first asked for,
// whatever the order of static initialisation.
std::optional<Values>& Cached() {
  static std::optional<Values> values;
  return values;
}

// Why the file in place could not be read at all (empty: it could, or there is
// none). Such a file is the player's and is never written over.
std::string& Unreadable() {
  static std::string reason;
  return reason;
}

const bool registered = StaticRegistry::Register(&PlayerPrefs::ResetStatics);

fs::path FilePath() { return DataFolder::Get() / PlayerPrefs::FileName(); }

// Colons are taken out of the time stamp for the file name, so 03:04:05 becomes 030405. The rename
// reports through an error code instead of throwing, so a failure only changes the log text and
// the game carries on.
void MoveAside(const fs::path& path, const std::string& why) {
  std::string stamp = DateTime::UtcNow().ToIsoString();
  std::erase(stamp, ':');
  fs::path aside = path;
  aside += ".unreadable-" + stamp;
  std::error_code error;
  fs::rename(path, aside, error);
  Debug::LogError("The preferences file \"" + path.string() + "\" cannot be read (" + why +
                  "); the game starts with no preferences" +
                  (error ? std::string(" (moving it aside failed)") : "") + ".");
}

// All or nothing: the result is either every entry of the file or an empty map.
Values Read() {
  const fs::path path = FilePath();
  const FileInput input = FileInput::Read(path, kMaxFileBytes);
  switch (input.outcome) {
    case FileInput::Outcome::Ok:
      break;
    case FileInput::Outcome::Missing:
      return {};
    case FileInput::Outcome::TooLarge:  // no preferences are that large: damage
      MoveAside(path, input.reason);
      return {};
    default:
      // This reason is what later makes Save refuse; the damage cases leave it empty, so saving
      // stays possible after them.
      Unreadable() = input.reason;
      Debug::LogError("The preferences file \"" + path.string() + "\" cannot be read: " +
                      input.reason + ". The preferences of this run are not saved.");
      return {};
  }
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object and
  // so takes the same branch as a well-formed array or number.
  const nlohmann::json json = nlohmann::json::parse(input.bytes, nullptr, false);
  if (!json.is_object()) {
    MoveAside(path, "not a JSON object");
    return {};
  }
  Values values;
  for (const auto& [key, value] : json.items()) {
    // The test is on the JSON type, not the value: 3 passes, but 3.0 is parsed as floating point
    // and condemns the whole file.
    if (!value.is_number_integer()) {
      MoveAside(path, "the entry \"" + key + "\" is not a whole number");
      return {};
    }
    values[key] = value.get<std::int64_t>();
  }
  return values;
}

Values& Live() {
  (void)registered;
  auto& values = Cached();
  // An empty result is cached too, so a missing or rejected file is looked at and logged once, not
  // on every access.
  if (!values) values = Read();
  return *values;
}

// A write may take fewer bytes than offered: if 60 of 100 are accepted, the next call starts at
// offset 60 with the remaining 40. An interrupted call is simply repeated.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Live().contains(key); }

std::int64_t PlayerPrefs::GetInt(std::string_view key, std::int64_t fallback) {
  const Values& values = Live();
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

void PlayerPrefs::SetInt(std::string_view key, std::int64_t value) {
  Live()[std::string(key)] = value;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Values& values = Live();
  if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

bool PlayerPrefs::Save() {
  nlohmann::json json = nlohmann::json::object();
  // Live() has to run before the check of Unreadable() below, because the first read is what sets
  // that reason.
  for (const auto& [key, value] : Live()) json[key] = value;
  const std::string bytes = json.dump(2) + "\n";
  const fs::path path = FilePath();
  if (!Unreadable().empty()) {
    Debug::LogError("The preferences are not written to \"" + path.string() +
                    "\": the file in its place cannot be read (" + Unreadable() + ").");
    return false;
  }
  fs::path temporary = path;
  temporary += ".tmp";
  // Made afresh, so that nothing found at its name (a named pipe) is written through.
  ::unlink(temporary.c_str());
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  if (ok) {
    // Flushed before the rename, so that the final name does not come to refer to data that has
    // not reached the disk.
    ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The close stands on the left of && so that the descriptor is released even after a failed
    // write; its own failure also counts.
    ok = ::close(fd) == 0 && ok;
  }
  const int savedErrno = errno;
  if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  // A failed rename has just set errno, while earlier failures are in savedErrno. Either is picked
  // up before unlink can overwrite it.
  const int reason = ok ? errno : savedErrno;
  ::unlink(temporary.c_str());
  Debug::LogError("The preferences cannot be written to \"" + path.string() +
                  "\": " + std::strerror(reason) + ".");
  return false;
}

void PlayerPrefs::ResetStatics() {
  Cached().reset();
  Unreadable().clear();
}

}  // namespace Platform
