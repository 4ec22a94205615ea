/*
 * Holds the table of settings the game accepts, each with a check of its value. The small factory
 * functions return closures that take a JSON value and give back an empty string when it is
 * acceptable, or else a phrase that completes "must be". KnownSettings builds the table once and
 * hands out a view of it, which Settings consults both for the file's entries and for overrides.
 */
#include "platform/KnownSettings.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/Settings.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/Links.h"
#include "platform/storage/SaveFileCipher.h"

namespace Platform {
namespace {

using Json = nlohmann::json;
using Check = std::function<std::string(const Json&)>;

// JSON output writes a whole double with a trailing ".0". Cutting it makes the bound 3600.0 read
// as "3600" in a message, while 0.5 stays as it is.
std::string Shown(double number) {
  std::string text = Json(number).dump();
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// Accepts only a JSON boolean; 0, 1 and the string "true" are refused.
Check Flag() {
  return [](const Json& value) { return value.is_boolean() ? "" : "true or false"; };
}

Check WholeNumber(std::int64_t min, std::int64_t max) {
  return [min, max](const Json& value) -> std::string {
    // The parser stores non-negative integers as unsigned and negative ones as signed, hence two
    // branches. The upper bound is tested first, in unsigned arithmetic, so a number too big for
    // int64 never reaches the cast. This needs a max that is not negative. With the range 1 to
    // 100, 0 and 101 fail in the first branch, -1 fails in the second, and 5.0 fails as a
    // floating-point number.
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
    // Integers count as numbers too, so both 5 and 5.0 pass. A value given to Settings::Set may be
    // infinite or NaN, which JSON text cannot express.
    if (value.is_number()) {
      const double seconds = value.get<double>();
      if (std::isfinite(seconds) && seconds >= min && seconds <= max) return "";
    }
    return "a number of seconds from " + Shown(min) + " to " + Shown(max);
  };
}

Check SavePassword() {
  return [](const Json& value) -> std::string {
    // The kind is tested first because get_ref throws when the value is not a string.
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
      // HttpUrlPolicy::Check answers with an empty string when it has no objection; an empty
      // address is accepted without asking it.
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

Check Text() {
  return [](const Json& value) -> std::string {
    if (value.is_string() && !value.get_ref<const std::string&>().empty() &&
        value.get_ref<const std::string&>().size() <= 200) {
      return "";
    }
    return "a text of 1 to 200 characters";
  };
}

// A URL the game fetches: empty (none), https, or plain http to this machine.
Check FetchUrl() {
  return [](const Json& value) -> std::string {
    if (value.is_string()) {
      const auto& url = value.get_ref<const std::string&>();
      if (url.empty() || HttpUrlPolicy::Check(url).empty()) return "";
    }
    return "empty (none), an https address, or plain http to this machine";
  };
}

Check EmailAddress() {
  return [](const Json& value) -> std::string {
    if (value.is_string()) {
      const auto& address = value.get_ref<const std::string&>();
      const auto at = address.find('@');
      const bool plain = address.find_first_of(" \t\r\n<>\"") == std::string::npos;
      // There must be at least one character on each side of the first '@': "a@b" passes, while
      // "@b" and "a@" fail.
      if (plain && at != std::string::npos && at > 0 && at + 1 < address.size()) return "";
    }
    return "an e-mail address (name@domain, no spaces)";
  };
}

Check WebLink() {
  return [](const Json& value) -> std::string {
    if (value.is_string()) {
      const auto& url = value.get_ref<const std::string&>();
      if (url.empty() || Links::IsAllowed(url, LinkSchemes::Web)) return "";
    }
    return "empty (no link) or an http or https address";
  };
}

}  // namespace

std::span<const KnownSetting> KnownSettings() {
  // Built on the first call and kept until exit, so the returned span stays valid between calls.
  // Names must be unique, since the lookup in Settings stops at the first match.
  static const KnownSetting known[] = {
      {"savePassword", SavePassword()},
      {"saveKdfIterations", WholeNumber(1, Storage::SaveFileCipher::kMaxIterations)},
      {"saveCooldown", Seconds(1, 3600)},
      {"developerButtons", Flag()},
      {"backendUrl", BackendUrl()},
      {"backendTitleId", BackendTitleId()},
      {"consentRegionUrl", FetchUrl()},
      {"adPolicyUrl", WebLink()},
      {"adProviderName", Text()},
      {"adsLoadDelay", Seconds(0, 1e9)},
      {"adsTestMode", Flag()},
      {"roundOverAdUnitId", Text()},
      {"gemRewardAdUnitId", Text()},
      {"dailyRewardAdUnitId", Text()},
      {"supportEmailAddress", EmailAddress()},
      {"communityInviteLink", WebLink()},
  };
  return known;
}

}  // namespace Platform
