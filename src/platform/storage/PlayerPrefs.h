#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The device's integer preferences: named whole numbers kept in "preferences.json"
// in the data folder. They are read from the file on first use; changes stay in
// memory until Save(), which writes every value at once (a temporary file in the
// same folder, flushed, then renamed over the old one), so a crash leaves either the
// old set or the new one. A damaged file (not an object of whole numbers, larger
// than 1 MiB) is logged, moved aside and counts as empty. One that cannot be read at
// all (no permission, a folder or a named pipe in its place) is logged, counts as
// empty and is left as it is: the values of that run are never saved over it.
class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key);
  // The value, or `fallback` when the key is missing.
  static std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0);
  static void SetInt(std::string_view key, std::int64_t value);
  static void DeleteKey(std::string_view key);
  // Writes every value to the file; false (and logged) when it cannot be written.
  static bool Save();

  static std::string FileName() { return "preferences.json"; }
  // Forgets the values in memory; the next use reads the file again.
  static void ResetStatics();
};

}  // namespace Platform
