#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace Platform {

// One entry that content/settings.json may hold.
struct KnownSetting {
  const char* name;
  // Empty when the value is acceptable, else what it must be ("a number of
  // seconds from 1 to 3600"). The message never repeats the value.
  std::function<std::string(const nlohmann::json& value)> check;
};

// Every entry the settings file may hold, with what its value must be. An entry
// that is not listed, or whose value fails its check, stops the start with a
// message naming it. A new setting is one line in KnownSettings.cpp.
std::span<const KnownSetting> KnownSettings();

}  // namespace Platform
