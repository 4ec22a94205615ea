#include "platform/KnownSettings.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/Settings.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HttpTransport.h"
#include "platform/storage/SaveFileCipher.h"

namespace Platform {
namespace {

using Json = nlohmann::json;
using Check = std::function<std::string(const Json&)>;

std::string Shown(double number) {
  std::string text = Json(number).dump();
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

Check Flag() {
  return [](const Json& value) { return value.is_boolean() ? "" : "true or false"; };
}

Check WholeNumber(std::int64_t min, std::int64_t max) {
  return [min, max](const Json& value) -> std::string {
    const bool ok = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max) &&
                              static_cast<std::int64_t>(value.get<std::uint64_t>()) >= min
                        : value.is_number_integer() && value.get<std::int64_t>() >= min &&
                              value.get<std::int64_t>() <= max;
    if (ok) return "";
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  };
}

Check Seconds(double min, double max) {
  return [min, max](const Json& value) -> std::string {
    if (value.is_number()) {
      const double seconds = value.get<double>();
      if (std::isfinite(seconds) && seconds >= min && seconds <= max) return "";
    }
    return "a number of seconds from " + Shown(min) + " to " + Shown(max);
  };
}

Check SavePassword() {
  return [](const Json& value) -> std::string {
    if (value.is_string() && Settings::IsValidSavePassword(value.get_ref<const std::string&>())) {
      return "";
    }
    return "66 URL-safe base64 characters (letters, digits, '-' and '_')";
  };
}

Check BackendUrl() {
  return [](const Json& value) -> std::string {
    if (value.is_string()) {
      const auto& url = value.get_ref<const std::string&>();
      if (url.empty() || HttpUrlPolicy::Check(url).empty()) return "";
    }
    return "empty (the hosted service), an https address, or plain http to this machine";
  };
}

Check BackendTitleId() {
  return [](const Json& value) -> std::string {
    if (value.is_string() && BackendClient::IsValidTitleId(value.get_ref<const std::string&>())) {
      return "";
    }
    return "a title id of letters and digits";
  };
}

}  // namespace

std::span<const KnownSetting> KnownSettings() {
  static const KnownSetting known[] = {
      {"savePassword", SavePassword()},
      {"saveKdfIterations", WholeNumber(1, Storage::SaveFileCipher::kMaxIterations)},
      {"saveCooldown", Seconds(1, 3600)},
      {"developerButtons", Flag()},
      {"backendUrl", BackendUrl()},
      {"backendTitleId", BackendTitleId()},
  };
  return known;
}

}  // namespace Platform
