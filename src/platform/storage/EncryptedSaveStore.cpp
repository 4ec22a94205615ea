#include "platform/storage/EncryptedSaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"

namespace Platform::Storage {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ErrnoText(int error) { return std::strerror(error); }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool PathExists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// "2026-12-26T071131.0000000Z": the time stamp of a moved-aside file.
std::string UtcStamp() {
  std::string stamp = DateTime::UtcNow().ToIsoString();
  std::erase(stamp, ':');
  return stamp;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

EncryptedSaveStore::EncryptedSaveStore(SaveStoreSettings settings)
    : settings_(std::move(settings)) {}

fs::path EncryptedSaveStore::FilePath() const { return settings_.folder / settings_.fileName; }

fs::path EncryptedSaveStore::BackupPath() const { return WithSuffix(FilePath(), ".bak"); }

bool EncryptedSaveStore::Exists() const {
  return PathExists(FilePath()) || PathExists(BackupPath());
}

void EncryptedSaveStore::DeriveKeyAhead() {
  try {
    for (const fs::path& path : {FilePath(), BackupPath()}) {
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      std::vector<std::uint8_t> header(SaveFileCipher::kHeaderSize);
      in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
      if (!in) continue;
      if (const auto parameters = SaveFileCipher::KeyParametersOf(header)) {
        SaveFileCipher::DeriveKeyAhead(settings_.password, parameters->salt,
                                       parameters->iterations);
      }
      return;  // the copy Load tries first
    }
    if (!salt_) salt_ = SaveFileCipher::RandomSalt();
    SaveFileCipher::DeriveKeyAhead(settings_.password, *salt_, settings_.iterations);
  } catch (const std::exception&) {
    // No random bytes, no thread: the key is derived when it is needed.
  }
}

EncryptedSaveStore::Copy EncryptedSaveStore::ReadCopy(const fs::path& path) const {
  Copy copy;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    copy.reason = "it cannot be opened (" + ErrnoText(errno) + ")";
    return copy;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  if (in.bad()) {
    copy.reason = "reading it failed";
    return copy;
  }
  SaveFileCipher::Decrypted decrypted;
  try {
    decrypted = SaveFileCipher::Decrypt(bytes, settings_.password);
  } catch (const std::exception& error) {
    copy.reason = error.what();
    return copy;
  }
  if (!decrypted.ok) {
    copy.reason = decrypted.reason;
    return copy;
  }
  copy.payload = Json::parse(decrypted.plaintext, nullptr, false);
  if (copy.payload.is_discarded()) {
    copy.reason = "its content is not valid JSON";
    return copy;
  }
  if (!copy.payload.is_object()) {
    copy.reason = "its content is not a JSON object";
    return copy;
  }
  copy.salt = decrypted.salt;
  copy.ok = true;
  return copy;
}

bool EncryptedSaveStore::MoveAside(const fs::path& path, const std::string& reason) const {
  const std::string stamp = UtcStamp();
  fs::path target = WithSuffix(path, ".unreadable-" + stamp);
  for (int n = 1; PathExists(target); ++n) {
    target = WithSuffix(path, ".unreadable-" + stamp + "-" + std::to_string(n));
  }
  if (::rename(path.c_str(), target.c_str()) != 0) {
    Debug::LogError("The save file \"" + path.string() + "\" cannot be read: " + reason +
                    ". Moving it aside failed: " + ErrnoText(errno) + ".");
    return false;
  }
  Debug::LogError("The save file \"" + path.string() + "\" cannot be read: " + reason +
                  ". It was moved to \"" + target.string() + "\".");
  return true;
}

SaveStoreLoadResult EncryptedSaveStore::Load(std::string_view key, const EntryCheck& check) {
  bool tried = false;
  for (const fs::path& path : {FilePath(), BackupPath()}) {
    if (!PathExists(path)) continue;
    tried = true;
    Copy copy = ReadCopy(path);
    std::string reason = copy.reason;
    std::string text;
    if (copy.ok) {
      const auto entry = copy.payload.find(key);
      if (entry == copy.payload.end()) {
        reason = "it has no entry \"" + std::string(key) + "\"";
      } else {
        text = Dump(*entry);
        if (check) reason = check(text);
      }
    }
    if (copy.ok && reason.empty()) {
      salt_ = copy.salt;
      entries_ = std::move(copy.payload);
      entriesKnown_ = true;
      return {std::move(text), SaveStoreError::Ok()};
    }
    MoveAside(path, reason);
  }
  if (!tried) {
    return {{}, {SaveStoreError::Code::NotFound, "there is no save file " + FilePath().string()}};
  }
  return {{},
          {SaveStoreError::Code::Unreadable,
           "no copy of the save file " + FilePath().string() + " could be read"}};
}

SaveStoreError EncryptedSaveStore::WriteFailed(const std::string& what) const {
  const std::string message = "The save file \"" + FilePath().string() +
                              "\" was not written: " + what + ". The previous file is unchanged.";
  return {SaveStoreError::Code::WriteFailed, message};
}

void EncryptedSaveStore::Phase(SaveWritePhase phase) const {
  if (settings_.faultInjection) settings_.faultInjection(phase);
}

SaveStoreError EncryptedSaveStore::Save(std::string_view key, std::string_view entryJson) {
  Json entry = Json::parse(entryJson, nullptr, false);
  if (entry.is_discarded()) return WriteFailed("the entry is not valid JSON");
  if (!DataFolder::CreatePrivateFolder(settings_.folder)) {
    return WriteFailed("its folder cannot be created");
  }
  const fs::path file = FilePath();
  const fs::path temporary = WithSuffix(file, ".tmp");

  // A readable current file becomes the backup; an unreadable one is moved aside
  // first, so that it is neither overwritten nor rotated into the backup.
  bool keepCurrentAsBackup = false;
  if (PathExists(file)) {
    Copy current = ReadCopy(file);
    if (current.ok) {
      keepCurrentAsBackup = true;
      if (!salt_) salt_ = current.salt;
      if (!entriesKnown_) {
        entries_ = std::move(current.payload);
        entriesKnown_ = true;
      }
    } else if (!MoveAside(file, current.reason)) {
      return WriteFailed("an unreadable file is in its place and cannot be moved aside");
    }
  }

  Json payload = entries_;
  payload[std::string(key)] = std::move(entry);
  std::vector<std::uint8_t> bytes;
  try {
    if (!salt_) salt_ = SaveFileCipher::RandomSalt();
    bytes =
        SaveFileCipher::Encrypt(Dump(payload), settings_.password, *salt_, settings_.iterations);
  } catch (const std::exception& error) {
    return WriteFailed(error.what());
  }

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    return WriteFailed("cannot create \"" + temporary.string() + "\": " + ErrnoText(errno));
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return WriteFailed("writing \"" + temporary.string() +
                       "\" failed: " + ErrnoText(written ? errno : writeError));
  }
  Phase(SaveWritePhase::TemporaryWritten);

  if (keepCurrentAsBackup) {
    // The backup is swapped in by rename too, so some readable copy is always in place.
    const fs::path backup = BackupPath();
    const fs::path backupTemporary = WithSuffix(backup, ".tmp");
    ::unlink(backupTemporary.c_str());
    std::error_code error;
    if (::link(file.c_str(), backupTemporary.c_str()) != 0) {
      fs::copy_file(file, backupTemporary, fs::copy_options::overwrite_existing, error);
    }
    if (error || ::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
      ::unlink(backupTemporary.c_str());
      Debug::LogWarning("The previous save file could not be kept as \"" + backup.string() + "\".");
    }
    Phase(SaveWritePhase::BackupKept);
  }

  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return WriteFailed("renaming the new file into place failed: " + ErrnoText(renameError));
  }
  SyncFolder(settings_.folder);
  entries_ = std::move(payload);
  entriesKnown_ = true;
  return SaveStoreError::Ok();
}

}  // namespace Platform::Storage
