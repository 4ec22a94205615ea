#include "platform/services/Device.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/DateTime.h"
#include "platform/FileInput.h"
#include "platform/engine/Log.h"
#include "platform/services/ServicesState.h"
#include "platform/storage/DataFolder.h"

#ifndef OVRELUX_VERSION
#define OVRELUX_VERSION "0.0.0"
#endif

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;
constexpr const char* kIdFileName = "device-id";
constexpr const char* kCustomIdFileName = "custom-id";
// An id file holds 33 bytes; anything beyond this is damage.
constexpr std::size_t kMaxIdFileBytes = 1024;

std::optional<std::string>& CachedId() { return servicesState.device.id; }

std::optional<std::string>& CachedCustomId() { return servicesState.device.customId; }

// Takes exactly 32 characters of 0-9 and a-f, the form NewId writes. Upper-case digits are
// refused, so an id edited to upper case counts as damaged.
bool IsValidId(const std::string& id) {
  if (id.size() != 2 * kIdBytes) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewId() {
  unsigned char bytes[kIdBytes];
  if (RAND_bytes(bytes, static_cast<int>(kIdBytes)) != 1) {
    throw std::runtime_error("no random bytes for the device id");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (const unsigned char b : bytes) {
    // The high four bits come first: byte 0xA7 adds "a", then "7".
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

// What an id file holds: the id (trailing blanks dropped), nothing (no file), or
// damage (its text, or empty when too large to be an id). A file that is there but
// cannot be read is an error (`problem`), never taken for a missing one.
struct StoredId {
  bool present = false;
  std::string id;
  std::string problem;
};

StoredId ReadId(const fs::path& path) {
  FileInput input = FileInput::Read(path, kMaxIdFileBytes);
  StoredId stored;
  switch (input.outcome) {
    case FileInput::Outcome::Ok:
    case FileInput::Outcome::TooLarge:  // far too large for an id: damage
      stored.present = true;
      stored.id = std::move(input.bytes);
      break;
    case FileInput::Outcome::Missing:
      break;
    default:
      stored.present = true;
      stored.problem = input.reason;
      return stored;
  }
  std::string& id = stored.id;
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
  return stored;
}

// Creates the file only when none exists, so two runs never replace each other's id.
bool WriteNewId(const fs::path& path, const std::string& id) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string line = id + "\n";
  const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                  ::fsync(fd) == 0;
  ::close(fd);
  // A half-written file would be read as a damaged id by the next run, so it is removed.
  if (!ok) ::unlink(path.c_str());
  return ok;
}

std::optional<std::string> LoadOrCreateId(const char* fileName, const char* what) {
  const fs::path path = DataFolder::Get() / fileName;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (const StoredId stored = ReadId(path); stored.present) {
      if (!stored.problem.empty()) {
        // Another id would sign in to another account, leaving the player's behind.
        Debug::LogError("The " + std::string(what) + " file \"" + path.string() +
                        "\" cannot be read: " + stored.problem +
                        ". The game plays offline until it can be read.");
        return std::nullopt;
      }
      if (IsValidId(stored.id)) return stored.id;
      std::string stamp = DateTime::UtcNow().ToIsoString();
      std::erase(stamp, ':');
      fs::path aside = path;
      aside += ".unreadable-" + stamp;
      std::error_code error;
      fs::rename(path, aside, error);
      Debug::LogError("The " + std::string(what) + " file \"" + path.string() +
                      "\" is damaged; a new id is made" +
                      (error ? std::string(" (moving it aside failed)") : "") + ".");
      if (error) break;
    }
    const std::string id = NewId();
    if (WriteNewId(path, id)) return id;
    if (errno != EEXIST) {
      Debug::LogError("The " + std::string(what) + " cannot be stored in \"" + path.string() +
                      "\": " + std::strerror(errno) + ". It lasts for this run only.");
      return id;
    }
    // Another run made the file meanwhile: read that one.
  }
  return NewId();
}

}  // namespace

std::optional<std::string> Device::UniqueIdentifier() {
  auto& id = CachedId();
  if (!id) {
    id = LoadOrCreateId(kIdFileName, "device id");
    // The id alone signs in to the player's account: it never reaches a log.
    if (id) Debug::AddSecret(*id);
  }
  return id;
}

std::optional<std::string> Device::CustomIdentifier() {
  auto& id = CachedCustomId();
  if (!id) {
    id = LoadOrCreateId(kCustomIdFileName, "custom sign-in id");
    if (id) Debug::AddSecret(*id);
  }
  return id;
}

std::string Device::DeviceModel() {
  utsname names{};
  if (::uname(&names) != 0) return "unknown";
  return names.machine;
}

std::string Device::OperatingSystem() {
  utsname names{};
  if (::uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string Device::AppVersion() { return OVRELUX_VERSION; }

void Device::ResetStatics() {
  CachedId().reset();
  CachedCustomId().reset();
}

}  // namespace Platform
