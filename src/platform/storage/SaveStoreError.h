#pragma once

#include <string>

namespace Platform::Storage {

// The outcome of a save-store operation. Messages name files and reasons, never
// the password or the key.
struct SaveStoreError {
  enum class Code {
    None,        // success
    NotFound,    // neither the file nor its backup exists
    Unreadable,  // a file exists but no copy could be read; the copies were moved aside
    // A copy exists that cannot be opened or read, or is not a regular file (no
    // permission, a folder, a named pipe). It is left as it is, and the store
    // writes nothing for the rest of the run.
    Inaccessible,
    WriteFailed,  // the new file could not be written; the previous one is untouched
  };

  Code code = Code::None;
  std::string message;

  bool Failed() const { return code != Code::None; }
  static SaveStoreError Ok() { return {}; }
};

struct SaveStoreLoadResult {
  // The entry as compact JSON text, when Load was given no check (with one, the
  // check has seen the entry already).
  std::string text;
  SaveStoreError error;

  bool Ok() const { return !error.Failed(); }
};

}  // namespace Platform::Storage
