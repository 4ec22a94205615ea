#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/SaveFileCipher.h"
#include "platform/storage/SaveStoreError.h"
#include "platform/storage/SaveStoreSettings.h"

namespace Platform::Storage {

// One encrypted file holding JSON entries by key (see SaveFileCipher for the
// bytes). The payload is the JSON object {"<key>": <entry>, ...}.
//
// Writing never destroys a readable copy: the new bytes go to a temporary file in
// the same folder, are flushed to disk and renamed over the file, and the previous
// file is kept as "<file>.bak". A copy that cannot be read is moved aside as
// "<file>.unreadable-<UTC time>" (or "<file>.bak.unreadable-<UTC time>") and
// logged as an error; it is never overwritten or rotated into the backup.
class EncryptedSaveStore {
 public:
  // Says whether an entry's text is usable: empty when it is, else the reason.
  // Load applies it to each copy it tries, so a copy whose entry the game cannot
  // use counts as unreadable like a damaged one.
  using EntryCheck = std::function<std::string(const std::string& entryText)>;

  explicit EncryptedSaveStore(SaveStoreSettings settings);

  const SaveStoreSettings& Settings() const { return settings_; }
  std::filesystem::path FilePath() const;
  std::filesystem::path BackupPath() const;

  // True when the file or its backup exists.
  bool Exists() const;
  // Starts deriving the key that the next Load or Save needs on a worker thread:
  // that of the file on disk (or of its backup), or with neither that of the salt
  // this store gives a new file. Anything in the way (no readable header) just
  // leaves the key to be derived when it is needed.
  void DeriveKeyAhead();
  // The entry's JSON text, from the file or, when that cannot be read, from the
  // backup. NotFound when neither exists; Unreadable when no copy could be read
  // (each was moved aside and logged).
  SaveStoreLoadResult Load(std::string_view key, const EntryCheck& check = {});
  // Stores the entry (JSON text) and rewrites the file.
  SaveStoreError Save(std::string_view key, std::string_view entryJson);

 private:
  struct Copy {
    bool ok = false;
    nlohmann::ordered_json payload;
    SaveFileCipher::Salt salt{};
    std::string reason;
  };

  Copy ReadCopy(const std::filesystem::path& path) const;
  // Renames an unreadable copy out of the way and logs it; false when the rename
  // failed (the copy is then still in place).
  bool MoveAside(const std::filesystem::path& path, const std::string& reason) const;
  SaveStoreError WriteFailed(const std::string& what) const;
  void Phase(SaveWritePhase phase) const;

  SaveStoreSettings settings_;
  std::optional<SaveFileCipher::Salt> salt_;
  nlohmann::ordered_json entries_ = nlohmann::ordered_json::object();
  bool entriesKnown_ = false;
};

}  // namespace Platform::Storage
