#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/content/ContentReader.h"

namespace Platform {

// A settings file that is missing, not JSON, or has an unknown entry or one of the
// wrong kind. The message names the file and the entry, never a secret value.
class SettingsError : public ContentError {
 public:
  using ContentError::ContentError;
};

// The game's settings from content/settings.json, one JSON object of named
// entries, read as strictly as every content file (ContentReader): each entry
// must be one of KnownSettings() and hold what it says. The file is read on first
// use. Each getter returns its default when the entry is absent.
class Settings {
 public:
  // The content folder: $OVRELUX_CONTENT_DIR, else the source tree's content/
  // when it exists, else content/ next to the executable.
  static std::filesystem::path ContentFolder();
  static std::filesystem::path FilePath();

  // Reads the file now (once; later calls do nothing). Throws SettingsError, and
  // again on every later use once it has failed.
  static void Load();
  // Replaces every entry with those of the given JSON object text (tests).
  static void LoadFromText(std::string_view text, std::string_view origin = "settings");

  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static std::int64_t GetInt(std::string_view key, std::int64_t fallback);
  static double GetDouble(std::string_view key, double fallback);
  static bool GetBool(std::string_view key, bool fallback);
  // Sets one entry, overriding the file (command line, tests); checked as the
  // file's entries are.
  static void Set(std::string_view key, nlohmann::json value);

  // The password of the save file: $OVRELUX_SAVE_PASSWORD when set, else the entry
  // "savePassword". Both must be 66 URL-safe base64 characters. Never log it.
  static std::string SavePassword();
  static bool IsValidSavePassword(std::string_view password);

  static void Reset();
};

}  // namespace Platform
