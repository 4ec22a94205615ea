/*
 * Keeps the game's settings in one process-wide state and answers typed lookups by name. A getter
 * goes through Find, which loads the file on first use and looks among the overrides before the
 * file's entries. Both are checked against KnownSettings before they are stored, so the getters'
 * own kind checks catch callers that ask for the wrong kind. Nothing here locks the state, so
 * loading or changing it must not overlap with use on another thread.
 */
#include "platform/Settings.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/KnownSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::size_t kSavePasswordLength = 66;

struct SettingsState {
  bool loaded = false;
  std::string failure;  // why the file could not be read
  std::string origin;
  Json entries = Json::object();
  // Kept apart from the file's entries because a load replaces those as a whole; values set
  // beforehand stay in force.
  Json overrides = Json::object();
};

// Built on the first call, so it is ready even if start-up code in another file asks for a setting
// early.
SettingsState& State() {
  static SettingsState state;
  return state;
}

const bool registered = StaticRegistry::Register([] { Settings::Reset(); });

fs::path ExecutableFolder() {
  std::error_code error;
  // On Linux this link leads to the running executable. If it cannot be read, the working
  // directory is used instead.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : executable.parent_path();
}

const Json* Find(std::string_view key) {
  // Loading comes first even for an overridden key, so a broken file is reported whichever entry
  // is asked for. The returned pointer leads into the state and holds only until that changes; the
  // getters copy the value at once.
  Settings::Load();
  const auto& state = State();
  const std::string name(key);
  if (auto found = state.overrides.find(name); found != state.overrides.end()) return &*found;
  if (auto found = state.entries.find(name); found != state.entries.end()) return &*found;
  return nullptr;
}

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected) {
  throw SettingsError(State().origin + ": entry \"" + std::string(key) + "\" must be " +
                      std::string(expected));
}

// The entry's problem against the known settings, or empty.
std::string EntryProblem(const std::string& name, const Json& value) {
  for (const KnownSetting& known : KnownSettings()) {
    if (name != known.name) continue;
    const std::string expected = known.check(value);
    // For saveCooldown with the value 0 this gives "must be a number of seconds from 1 to 3600".
    return expected.empty() ? "" : "must be " + expected;
  }
  return "is not a setting of this game";
}

}  // namespace

fs::path Settings::ContentFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* folder = std::getenv("OVRELUX_CONTENT_DIR"); folder && *folder) return folder;
#ifdef OVRELUX_SOURCE_DIR
  std::error_code error;
  if (fs::is_directory(fs::path(OVRELUX_SOURCE_DIR) / "content", error)) {
    return fs::path(OVRELUX_SOURCE_DIR) / "content";
  }
#endif
  return ExecutableFolder() / "content";
}

fs::path Settings::FilePath() { return ContentFolder() / "settings.json"; }

void Settings::Load() {
  (void)registered;
  auto& state = State();
  if (state.loaded) return;
  // A failed load is remembered and reported again without rereading the file, until Reset or a
  // successful LoadFromText clears it.
  if (!state.failure.empty()) throw SettingsError(state.failure);
  const fs::path path = FilePath();
  try {
    LoadFromText(ContentReader::ReadFile(path), path.string());
  } catch (const ContentError& error) {
    // SettingsError derives from ContentError, so this one handler covers both a file that cannot
    // be read and content that is refused.
    state.failure = error.what();
    throw SettingsError(state.failure);
  }
}

void Settings::LoadFromText(std::string_view text, std::string_view origin) {
  auto& state = State();
  const ContentReader reader{std::string(origin)};
  Json parsed;
  try {
    parsed = reader.Parse(text);
  } catch (const ContentError& error) {
    throw SettingsError(error.what());
  }
  for (const auto& [name, value] : parsed.items()) {
    if (std::string problem = EntryProblem(name, value); !problem.empty()) {
      throw SettingsError(std::string(origin) + ": entry \"" + name + "\" " + problem);
    }
  }
  // Reached only when all entries have passed, so a refused text leaves the previous settings
  // untouched. Marking the state loaded also keeps a later Load from replacing this text with the
  // file.
  state.entries = std::move(parsed);
  state.origin = origin;
  state.loaded = true;
  state.failure.clear();
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Find(key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) WrongKind(key, "a text");
  return value->get<std::string>();
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  // An unsigned value above INT64_MAX would not fit the result: 9223372036854775808 is the first
  // one refused. Floating-point numbers are refused further down, even 5.0.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) {
    WrongKind(key, "a whole number");
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  WrongKind(key, "a whole number");
}

double Settings::GetDouble(std::string_view key, double fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  // Whole numbers are accepted as well, so an entry of 3 is returned as 3.0.
  if (!value->is_number()) WrongKind(key, "a number");
  return value->get<double>();
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) WrongKind(key, "true or false");
  return value->get<bool>();
}

// Does not load the file, so it can be called before the first use. A second call for the same key
// replaces the first value.
void Settings::Set(std::string_view key, Json value) {
  const std::string name(key);
  if (std::string problem = EntryProblem(name, value); !problem.empty()) {
    throw SettingsError("setting \"" + name + "\" " + problem);
  }
  State().overrides[name] = std::move(value);
}

bool Settings::IsValidSavePassword(std::string_view password) {
  if (password.size() != kSavePasswordLength) return false;
  for (const char c : password) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string Settings::SavePassword() {
  // The environment wins without the file being read. A malformed value there throws rather than
  // falling back to the file's entry.
  if (const char* fromEnvironment = std::getenv("OVRELUX_SAVE_PASSWORD");
      fromEnvironment && *fromEnvironment) {
    if (!IsValidSavePassword(fromEnvironment)) {
      throw SettingsError(
          "the environment variable OVRELUX_SAVE_PASSWORD must be 66 URL-safe base64 characters "
          "(letters, digits, '-' and '_')");
    }
    // Registered before the password is returned, so that no caller holds it earlier than Debug
    // knows of it.
    Debug::AddSecret(fromEnvironment);
    return fromEnvironment;
  }
  const Json* value = Find("savePassword");
  if (!value) throw SettingsError(State().origin + ": entry \"savePassword\" is missing");
  if (!value->is_string() || !IsValidSavePassword(value->get_ref<const std::string&>())) {
    WrongKind("savePassword", "66 URL-safe base64 characters (letters, digits, '-' and '_')");
  }
  Debug::AddSecret(value->get_ref<const std::string&>());
  return value->get<std::string>();
}

// Drops entries, overrides and any remembered failure; the next lookup reads the file again.
void Settings::Reset() { State() = SettingsState{}; }

}  // namespace Platform
