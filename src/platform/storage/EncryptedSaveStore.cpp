/*
 * Keeps named JSON entries in one encrypted file with a backup beside it. Load tries the main file
 * and then the backup, decrypting and parsing each, and moves a damaged copy aside; the first good
 * copy fills the entries held in memory. Save replaces one entry, rebuilds and encrypts the whole
 * payload, and swaps it in through a temporary file and renames. The entries, salt and file
 * identity kept between calls let a later Save carry the other entries over without reading the
 * file again. A copy that exists but cannot be opened blocks saving from then on.
 */
#include "platform/storage/EncryptedSaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/FileInput.h"
#include "platform/JsonInput.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"

namespace Platform::Storage {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The largest file worth reading: the largest payload the limits allow, encrypted.
constexpr std::size_t kMaxFileBytes =
    kSaveJsonLimits.maxBytes + SaveFileCipher::kHeaderSize + SaveFileCipher::kTagSize;

std::string ErrnoText(int error) { return std::strerror(error); }

// Appends to the file name instead of replacing its extension or adding a folder level: "a.dat"
// with ".bak" gives "a.dat.bak".
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool PathExists(const fs::path& path) {
  std::error_code error;
  // Looks at the name itself and not through a link, so a dangling link counts as present.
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

// Invalid UTF-8 inside a string is replaced by the replacement character; the default handler
// would throw.
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SyncFolder(const fs::path& folder) {
  // Syncing the folder makes the renames in it last through a power loss. It is a best effort: by
  // then the new file is in place, so a failure here is not reported.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What tells one version of a file from another without reading it.
std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity{
      static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
      static_cast<std::int64_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// A file that is gone or no longer regular gives no identity and so counts as changed.
bool SameFile(const fs::path& path, const FileIdentity& known) {
  const auto now = IdentityOf(path);
  return now && *now == known;
}

}  // namespace

EncryptedSaveStore::EncryptedSaveStore(SaveStoreSettings settings)
    : settings_(std::move(settings)) {}

fs::path EncryptedSaveStore::FilePath() const { return settings_.folder / settings_.fileName; }

fs::path EncryptedSaveStore::BackupPath() const { return WithSuffix(FilePath(), ".bak"); }

// A backup alone is enough, since Load can restore from it.
bool EncryptedSaveStore::Exists() const {
  return PathExists(FilePath()) || PathExists(BackupPath());
}

// Starts the key derivation early, so that the Load or Save that follows can find the key under
// way. The password, salt and iteration count must be the same as in that later call, so they come
// from the file's header when there is one and from salt_ and the settings otherwise.
void EncryptedSaveStore::DeriveKeyAhead() {
  try {
    for (const fs::path& path : {FilePath(), BackupPath()}) {
      // The header alone, from a regular file (a pipe in its place never blocks).
      const FileInput::Opened file = FileInput::Open(path, kMaxFileBytes);
      if (!file.Ok()) continue;
      std::vector<std::uint8_t> header(SaveFileCipher::kHeaderSize);
      if (::read(file.fd(), header.data(), header.size()) != static_cast<ssize_t>(header.size())) {
        continue;
      }
      const auto parameters = SaveFileCipher::KeyParametersOf(header);
      // A header asking for more iterations than accepted starts no work; Decode passes the same
      // limit to Decrypt.
      if (parameters && parameters->iterations <= AcceptedIterations()) {
        SaveFileCipher::DeriveKeyAhead(settings_.password, parameters->salt,
                                       parameters->iterations);
      }
      return;  // the copy Load tries first
    }
    // The fresh salt is kept, because Save must encrypt with this very salt for the key derived
    // here to be of use.
    if (!salt_) salt_ = SaveFileCipher::RandomSalt();
    SaveFileCipher::DeriveKeyAhead(settings_.password, *salt_, settings_.iterations);
  } catch (const std::exception&) {
    // No random bytes, no thread: the key is derived when it is needed.
  }
}

bool EncryptedSaveStore::KeyBeingDerived() const {
  // Without a salt no key for a save can have been started yet.
  if (!salt_) return false;
  try {
    return SaveFileCipher::KeyBeingDerived(settings_.password, *salt_, settings_.iterations);
  } catch (const std::exception&) {
    return false;  // the save derives it and reports what fails
  }
}

// Returns an empty string when the folder can be used, otherwise a phrase without a final stop for
// the caller to build on.
std::string EncryptedSaveStore::FolderProblem() const {
  const fs::path& folder = settings_.folder;
  const std::string name = "The data folder \"" + folder.string() + "\"";
  if (!DataFolder::CreatePrivateFolder(folder)) {
    const int error = errno;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
      return name + " is not a folder";
    }
    return name + " cannot be made (" + ErrnoText(error) + ")";
  }
  // Making or renaming a file needs both write and search permission on its folder.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return name + " cannot be written (" + ErrnoText(errno) + ")";
  }
  return {};
}

std::uint32_t EncryptedSaveStore::AcceptedIterations() const {
  // Files keep the count they were written with: the configured one, or the
  // default of earlier runs.
  return std::max(settings_.iterations, SaveStoreSettings::kDefaultIterations);
}

// Turns file bytes into a checked payload: decryption first, then JSON syntax and limits, then the
// demand for an object at the top. With `build` the parsed value is returned; without it the text
// is only checked and `payload` stays unfilled, which saves building a tree the caller does not
// need. Failures come back as a reason and are not thrown.
EncryptedSaveStore::Decoded EncryptedSaveStore::Decode(std::span<const std::uint8_t> bytes,
                                                       std::string_view password,
                                                       std::uint32_t maxIterations, bool build) {
  Decoded result;
  SaveFileCipher::Decrypted decrypted;
  try {
    decrypted = SaveFileCipher::Decrypt(bytes, password, maxIterations);
  } catch (const std::exception& error) {
    result.reason = error.what();
    return result;
  }
  if (!decrypted.ok) {
    result.reason = decrypted.reason;
    return result;
  }
  // Used only after the text has passed as JSON, so its first character that is not a space
  // settles the type: " [1]" is valid JSON but no object.
  const auto isObject = [&] {
    const auto first = decrypted.plaintext.find_first_not_of(" \t\r\n");
    return first != std::string::npos && decrypted.plaintext[first] == '{';
  };
  if (build) {
    try {
      result.payload = ParseJsonInput(decrypted.plaintext, kSaveJsonLimits);
    } catch (const JsonInputError& error) {
      result.reason = std::string("its content cannot be read: ") + error.what();
      return result;
    }
    if (!result.payload.is_object()) {
      result.reason = "its content is not a JSON object";
      return result;
    }
  } else if (std::string error = CheckJsonInput(decrypted.plaintext, kSaveJsonLimits);
             !error.empty()) {
    result.reason = "its content cannot be read: " + error;
    return result;
  } else if (!isObject()) {
    result.reason = "its content is not a JSON object";
    return result;
  }
  result.salt = decrypted.salt;
  result.ok = true;
  return result;
}

// Separates a copy that was read and found bad from one that could not be read at all. The callers
// move the first aside and leave the second untouched, because its content may be perfectly good.
EncryptedSaveStore::Copy EncryptedSaveStore::ReadCopy(const fs::path& path, bool build) const {
  Copy copy;
  const FileInput input = FileInput::Read(path, kMaxFileBytes);
  switch (input.outcome) {
    case FileInput::Outcome::Ok:
      break;
    case FileInput::Outcome::TooLarge:  // read, and no save is that large: damage
      copy.reason = "it is larger than any save file (" + input.reason + ")";
      return copy;
    default:  // not read at all: left alone
      copy.state = Copy::State::Inaccessible;
      copy.reason = input.reason;
      return copy;
  }
  const std::span<const std::uint8_t> bytes(
      reinterpret_cast<const std::uint8_t*>(input.bytes.data()), input.bytes.size());
  copy.decoded = Decode(bytes, settings_.password, AcceptedIterations(), build);
  copy.reason = copy.decoded.reason;
  if (copy.decoded.ok) copy.state = Copy::State::Ok;
  return copy;
}

bool EncryptedSaveStore::MoveAside(const fs::path& path, const std::string& reason) const {
  const std::string stamp = UtcStamp();
  fs::path target = WithSuffix(path, ".unreadable-" + stamp);
  // rename would silently replace an existing target, so a free name is looked for: the plain
  // stamp, then the stamp with -1, -2 and so on.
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
  PruneMovedAside();
  return true;
}

// Limits how many moved-aside files pile up. Main and backup copies are counted together, newest
// first, against both a number and a total size.
void EncryptedSaveStore::PruneMovedAside() const {
  const std::string prefixes[] = {settings_.fileName + ".unreadable-",
                                  settings_.fileName + ".bak.unreadable-"};
  struct Aside {
    std::string stamp;
    fs::path path;
    std::uintmax_t size = 0;
  };
  std::vector<Aside> found;
  std::error_code error;
  for (fs::directory_iterator it(settings_.folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    for (const std::string& prefix : prefixes) {
      if (!name.starts_with(prefix)) continue;
      std::error_code statError;
      // Links and folders that happen to carry the prefix are neither counted nor removed.
      if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
      found.push_back({name.substr(prefix.size()), it->path(), it->file_size(statError)});
    }
  }
  // The stamps have a fixed width with the year first, so text order is time order.
  std::sort(found.begin(), found.end(),
            [](const Aside& a, const Aside& b) { return a.stamp > b.stamp; });
  std::uintmax_t bytes = 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    bytes += found[i].size;
    // The newest file stays whatever its size. `bytes` also counts files already removed, so once
    // a limit is passed all older files go too.
    if (i == 0 || (i < kKeptAside && bytes <= kKeptAsideBytes)) continue;
    if (::unlink(found[i].path.c_str()) == 0) {
      Debug::LogWarning("An old unreadable save file was removed: \"" + found[i].path.string() +
                        "\".");
    }
  }
}

void EncryptedSaveStore::RemoveStaleTemporaries() const {
  for (const fs::path& temporary :
       {WithSuffix(FilePath(), ".tmp"), WithSuffix(BackupPath(), ".tmp")}) {
    struct stat info {};
    // lstat does not follow links, so only a regular file left by an interrupted write is removed.
    if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::unlink(temporary.c_str());
    }
  }
}

void EncryptedSaveStore::KeepEntries(Json payload) {
  entries_.clear();
  for (auto& [name, value] : payload.items()) {
    // Loaded entries hold a parsed value and no text; Save stores its entry the other way round,
    // and PayloadText accepts both forms.
    entries_.push_back({name, {}, std::move(value)});
  }
  entriesKnown_ = true;
}

void EncryptedSaveStore::BlockWrites(const fs::path& path, const std::string& reason) {
  const std::string message = "The save file \"" + path.string() + "\" cannot be read: " + reason +
                              ". It is left as it is, and the game saves nothing in this run";
  // The first message stays and Save checks it on entry, so one inaccessible copy stops all later
  // saves of this store.
  if (writeBlocked_.empty()) writeBlocked_ = message;
  Debug::LogError(message + ".");
}

// Returns the entry `key` from the first copy that decrypts, parses, has the entry and passes
// `check`. A copy failing one of these is moved aside before the next is tried, so a file with
// valid JSON but a rejected entry is treated as damaged too.
SaveStoreLoadResult EncryptedSaveStore::Load(std::string_view key, const EntryCheck& check) {
  RemoveStaleTemporaries();
  PruneMovedAside();
  bool tried = false;
  bool inaccessible = false;
  for (const fs::path& path : {FilePath(), BackupPath()}) {
    if (!PathExists(path)) continue;
    tried = true;
    Copy copy = ReadCopy(path, true);
    if (copy.state == Copy::State::Inaccessible) {
      inaccessible = true;
      BlockWrites(path, copy.reason);
      // The backup is still tried, so the game can get its data even though saving is now blocked.
      continue;
    }
    std::string reason = copy.reason;
    const Json& payload = copy.decoded.payload;
    Json::const_iterator entry = payload.end();
    if (copy.state == Copy::State::Ok) {
      entry = payload.find(key);
      if (entry == payload.end()) {
        reason = "it has no entry \"" + std::string(key) + "\"";
      } else if (check) {
        reason = check(*entry);
      }
    }
    if (copy.state == Copy::State::Ok && reason.empty()) {
      SaveStoreLoadResult result;
      // The text is made only when there is no `check`; a caller with one has already been handed
      // the parsed value. `entry` points into the payload, so this has to come before the move
      // below.
      if (!check) result.text = Dump(*entry);
      KeepEntries(std::move(copy.decoded.payload));
      salt_ = copy.decoded.salt;
      // Only the main file's identity is kept. After a load from the backup Save finds none and
      // looks at the main path itself.
      known_ = path == FilePath() ? IdentityOf(path) : std::nullopt;
      return result;
    }
    MoveAside(path, reason);
  }
  if (!tried) {
    return {{}, {SaveStoreError::Code::NotFound, "there is no save file " + FilePath().string()}};
  }
  // Inaccessible takes precedence over Unreadable, as a copy that could not be opened may still
  // hold the save.
  if (inaccessible) return {{}, {SaveStoreError::Code::Inaccessible, writeBlocked_}};
  return {{},
          {SaveStoreError::Code::Unreadable,
           "no copy of the save file " + FilePath().string() + " could be read"}};
}

SaveStoreError EncryptedSaveStore::WriteFailed(const std::string& what) const {
  const std::string message =
      "The save file \"" + FilePath().string() + "\" was not written: " + what + ".";
  return {SaveStoreError::Code::WriteFailed, message};
}

// Lets a caller's hook run between the steps of Save, for instance to fail there on purpose.
void EncryptedSaveStore::Phase(SaveWritePhase phase) const {
  if (settings_.faultInjection) settings_.faultInjection(phase);
}

// Joins the stored entries into one object and puts `entryJson` in as it stands, without parsing
// it. With a=1 and b=2 held, saving b as 3 gives {"a":1,"b":3}, and saving c as 4 gives
// {"a":1,"b":2,"c":4}.
std::string EncryptedSaveStore::PayloadText(std::string_view key,
                                            std::string_view entryJson) const {
  std::string payload = "{";
  bool replaced = false;
  auto add = [&](std::string_view name, std::string_view text) {
    // The opening brace is the first character, so a length above 1 means an entry is already
    // there.
    if (payload.size() > 1) payload += ',';
    // Written out as a JSON string, so quotes and control characters in a name are escaped.
    payload += Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace);
    payload += ':';
    payload += text;
  };
  for (const Entry& entry : entries_) {
    if (entry.name == key) {
      add(entry.name, entryJson);
      replaced = true;
    } else {
      add(entry.name, entry.value ? Dump(*entry.value) : entry.text);
    }
  }
  if (!replaced) add(key, entryJson);
  payload += '}';
  return payload;
}

// Works in a fixed order: examine the current file, build and encrypt the payload, write and sync
// the temporary file, put the old file in the backup's place, then rename the new one in. The main
// file keeps its old content until that last rename, so a failed write leaves it as it was.
SaveStoreError EncryptedSaveStore::Save(std::string_view key, std::string_view entryJson) {
  if (!writeBlocked_.empty()) return {SaveStoreError::Code::WriteFailed, writeBlocked_ + "."};
  if (!DataFolder::CreatePrivateFolder(settings_.folder)) {
    return WriteFailed("its folder cannot be made (" + ErrnoText(errno) + ")");
  }
  const fs::path file = FilePath();
  const fs::path temporary = WithSuffix(file, ".tmp");

  // A readable current file becomes the backup; an unreadable one is moved aside
  // first, so that it is neither overwritten nor rotated into the backup. One that
  // cannot be opened at all is left alone, and so is everything else.
  bool keepCurrentAsBackup = false;
  // All of this must hold to skip reading: the other entries are in memory, there is a salt to
  // encrypt with, and the file is the one last seen. It saves decrypting the old file on each
  // save.
  if (entriesKnown_ && salt_ && known_ && SameFile(file, *known_)) {
    keepCurrentAsBackup = true;  // the file this store read or wrote last, untouched since
  } else if (PathExists(file)) {
    // The payload is built only while the entries are unknown. They are then taken from this file,
    // as otherwise a save without an earlier Load would drop every entry but `key`.
    Copy current = ReadCopy(file, !entriesKnown_);
    if (current.state == Copy::State::Inaccessible) {
      BlockWrites(file, current.reason);
      return {SaveStoreError::Code::WriteFailed, writeBlocked_ + "."};
    }
    if (current.state == Copy::State::Ok) {
      keepCurrentAsBackup = true;
      // A salt already held stays, since a key may have been derived for it.
      if (!salt_) salt_ = current.decoded.salt;
      if (!entriesKnown_) KeepEntries(std::move(current.decoded.payload));
    } else if (!MoveAside(file, current.reason)) {
      return WriteFailed("an unreadable file is in its place and cannot be moved aside");
    }
  }

  // What could not be read back is not written.
  std::string payload = PayloadText(key, entryJson);
  // `entryJson` was spliced in unchecked, so the complete text is tested against the limits Load
  // applies, before the temporary file is made.
  if (std::string error = CheckJsonInput(payload, kSaveJsonLimits); !error.empty()) {
    return WriteFailed("the entry could not be read back (" + error + ")");
  }
  std::vector<std::uint8_t> bytes;
  try {
    // Reached without a salt when there is neither a readable file nor an earlier DeriveKeyAhead
    // that chose one.
    if (!salt_) salt_ = SaveFileCipher::RandomSalt();
    bytes = SaveFileCipher::Encrypt(payload, settings_.password, *salt_, settings_.iterations);
  } catch (const std::exception& error) {
    return WriteFailed(error.what());
  }

  // The temporary name is made afresh, so that nothing found there (a file left by
  // a killed write, a named pipe) is written through.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
    return WriteFailed("something is in the way of its temporary file (" + ErrnoText(errno) + ")");
  }
  // O_EXCL fails if something has appeared at the name since the unlink, and mode 0600 keeps the
  // file to its owner.
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return WriteFailed("its temporary file cannot be made (" + ErrnoText(errno) + ")");
  // The data must be on disk before the rename; otherwise a power loss could leave the save's name
  // on an empty or partial file.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Kept now, because close may change errno.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return WriteFailed("writing its temporary file failed (" +
                       ErrnoText(written ? errno : writeError) + ")");
  }
  Phase(SaveWritePhase::TemporaryWritten);

  if (keepCurrentAsBackup) {
    // The backup is swapped in by rename too, so some readable copy is always in
    // place. Something at the backup's name that is not a readable file is kept.
    const fs::path backup = BackupPath();
    struct stat info {};
    // access answers for the running user, so a backup belonging to somebody else that cannot be
    // read is left in place.
    const bool inTheWay = ::lstat(backup.c_str(), &info) == 0 &&
                          (!S_ISREG(info.st_mode) || ::access(backup.c_str(), R_OK) != 0);
    if (inTheWay) {
      Debug::LogWarning("The previous save file is not kept as \"" + backup.string() +
                        "\": something that is not a readable file is in its place.");
    } else {
      const fs::path backupTemporary = WithSuffix(backup, ".tmp");
      ::unlink(backupTemporary.c_str());
      std::error_code error;
      // A hard link gives the old content a second name without copying it. The final rename moves
      // only the main name to the new file, and the old content lives on as the backup. Where
      // links are not possible the file is copied.
      if (::link(file.c_str(), backupTemporary.c_str()) != 0) {
        fs::copy_file(file, backupTemporary, fs::copy_options::overwrite_existing, error);
      }
      // Losing the backup only gives a warning; the new save still goes ahead.
      if (error || ::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
        ::unlink(backupTemporary.c_str());
        Debug::LogWarning("The previous save file could not be kept as \"" + backup.string() +
                          "\".");
      }
    }
    Phase(SaveWritePhase::BackupKept);
  }

  // From here on the new save counts. On failure the temporary file is removed and the main file
  // remains the previous one.
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return WriteFailed("the new file cannot be put in place (" + ErrnoText(renameError) + ")");
  }
  SyncFolder(settings_.folder);
  // Taken after the rename, so that the next Save recognises this file and need not read it.
  known_ = IdentityOf(file);
  bool replaced = false;
  // Memory is updated only after the file is in place, so a failed save leaves the entries
  // matching what was there before.
  for (Entry& entry : entries_) {
    if (entry.name == key) {
      entry.text = std::string(entryJson);
      // The old parsed value has to go, because PayloadText prefers it over the text.
      entry.value.reset();
      replaced = true;
    }
  }
  if (!replaced) entries_.push_back({std::string(key), std::string(entryJson), std::nullopt});
  entriesKnown_ = true;
  return SaveStoreError::Ok();
}

}  // namespace Platform::Storage
