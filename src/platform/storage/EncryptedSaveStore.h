#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/SaveFileCipher.h"
#include "platform/storage/SaveStoreError.h"
#include "platform/storage/SaveStoreSettings.h"

namespace Platform::Storage {

// Device, inode, size and change time of a file.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// One encrypted file holding JSON entries by key (see SaveFileCipher for the
// bytes). The payload is the JSON object {"<key>": <entry>, ...}, held to
// Platform::kSaveJsonLimits on reading and on writing, so whatever is written can
// be read.
//
// Writing never destroys a readable copy: the new bytes go to a temporary file in
// the same folder, are flushed to disk and renamed over the file, and the previous
// file is kept as "<file>.bak". A regular file that was read and cannot be decoded
// is moved aside as "<file>.unreadable-<UTC time>" (or "<file>.bak.unreadable-<UTC
// time>") and logged as an error; it is never overwritten or rotated into the
// backup. The newest moved-aside file is always kept, further ones only while there
// are at most kKeptAside of them and they take at most kKeptAsideBytes.
//
// A copy that cannot be opened or read, or that is not a regular file, is not
// damage: it is left where it is, logged, and the store refuses every write for the
// rest of its life, so that a file it could not read is never replaced.
class EncryptedSaveStore {
 public:
  static constexpr std::size_t kKeptAside = 5;
  static constexpr std::uintmax_t kKeptAsideBytes = 64u << 20;

  // Says whether an entry is usable: empty when it is, else the reason. Load
  // applies it to each copy it tries, so a copy whose entry the game cannot use
  // counts as unreadable like a damaged one.
  using EntryCheck = std::function<std::string(const nlohmann::json& entry)>;

  // The bytes of one copy, decoded.
  struct Decoded {
    bool ok = false;
    nlohmann::json payload;  // built only when asked for
    SaveFileCipher::Salt salt{};
    std::string reason;  // why the bytes cannot be read
  };

  explicit EncryptedSaveStore(SaveStoreSettings settings);

  const SaveStoreSettings& Settings() const { return settings_; }
  std::filesystem::path FilePath() const;
  std::filesystem::path BackupPath() const;

  // True when the file or its backup exists.
  bool Exists() const;
  // Starts deriving the key that the next Load or Save needs on a worker thread:
  // that of the file on disk (or of its backup), or with neither that of the salt
  // this store gives a new file. Anything in the way (no readable header, a count
  // beyond AcceptedIterations) just leaves the key to be derived when it is needed.
  void DeriveKeyAhead();
  // Whether the next Save would wait for the key that DeriveKeyAhead is still
  // deriving (the salt of the file it writes is known and its key is not yet).
  bool KeyBeingDerived() const;
  // The entry, from the file or, when that cannot be read, from the backup.
  // NotFound when neither exists; Unreadable when no copy could be read (each was
  // moved aside and logged); Inaccessible when a copy could not be opened and no
  // other copy was read. Also removes temporary files left by a killed write.
  SaveStoreLoadResult Load(std::string_view key, const EntryCheck& check = {});
  // Stores the entry (JSON text) and rewrites the file.
  SaveStoreError Save(std::string_view key, std::string_view entryJson);
  // Why the folder cannot take the file (it cannot be made or written), or empty.
  // Makes the folder when it is missing.
  std::string FolderProblem() const;
  // Why every write is refused (a copy that could not be opened), or empty.
  const std::string& WriteBlockedReason() const { return writeBlocked_; }
  // The largest iteration count a file may ask for: what this game writes.
  std::uint32_t AcceptedIterations() const;

  // Decodes the bytes of a save file: header, authentication, JSON within the
  // limits, a JSON object. The payload is built when `build` is set.
  static Decoded Decode(std::span<const std::uint8_t> bytes, std::string_view password,
                        std::uint32_t maxIterations, bool build);

 private:
  struct Copy {
    enum class State { Ok, Damaged, Inaccessible };
    State state = State::Damaged;
    Decoded decoded;
    std::string reason;
  };

  Copy ReadCopy(const std::filesystem::path& path, bool build) const;
  // Renames an unreadable copy out of the way and logs it; false when the rename
  // failed (the copy is then still in place).
  bool MoveAside(const std::filesystem::path& path, const std::string& reason) const;
  void PruneMovedAside() const;
  void RemoveStaleTemporaries() const;
  void BlockWrites(const std::filesystem::path& path, const std::string& reason);
  std::string PayloadText(std::string_view key, std::string_view entryJson) const;
  SaveStoreError WriteFailed(const std::string& what) const;
  void Phase(SaveWritePhase phase) const;

  SaveStoreSettings settings_;
  std::optional<SaveFileCipher::Salt> salt_;
  // The file's entries in stored order: as read (turned into text only when the
  // file is written with another entry changed) or as last saved.
  struct Entry {
    std::string name;
    std::string text;
    std::optional<nlohmann::json> value;
  };
  void KeepEntries(nlohmann::json payload);
  std::vector<Entry> entries_;
  bool entriesKnown_ = false;
  // The file as this store last read or wrote it: a save over that same file need
  // not read it again to know it is a good backup.
  std::optional<FileIdentity> known_;
  std::string writeBlocked_;
};

}  // namespace Platform::Storage
