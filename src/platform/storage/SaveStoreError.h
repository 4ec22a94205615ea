#pragma once

#include <string>

namespace Platform::Storage {

// The outcome of a save-store operation. Messages name files and reasons, never
// the password or the key.
struct SaveStoreError {
  enum class Code {
    None,         // success
    NotFound,     // neither the file nor its backup exists
    Unreadable,   // a file exists but no copy could be read; the copies were moved aside
    WriteFailed,  // the new file could not be written; the previous one is untouched
  };

  Code code = Code::None;
  std::string message;

  bool Failed() const { return code != Code::None; }
  static SaveStoreError Ok() { return {}; }
};

struct SaveStoreLoadResult {
  std::string text;  // the entry's JSON text on success
  SaveStoreError error;

  bool Ok() const { return !error.Failed(); }
};

}  // namespace Platform::Storage
