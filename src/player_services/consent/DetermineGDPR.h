#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Pending.h"

namespace Platform {
struct HttpResponse;
}

namespace PlayerServices {

// The region endpoint's answer.
struct GoogleConsent {
  bool is_request_in_eea_or_unknown = false;
};

// Whether the law asks for consent to personalised ads and analytics here. Each call
// asks afresh, nothing is cached:
// 1. GET googleURL() (a setting; https, or plain http to this machine) and read
//    GoogleConsent from its JSON: an answer whose member is missing or not a boolean
//    counts as required.
// 2. When the fetch fails (no URL set, no network, time-out, an answer over the size
//    cap, an error status, text that is not a JSON object): consent is required when
//    the local time-zone id is one of EUTimezones (exact spelling) or a European IANA
//    zone ("Europe/...", and the Atlantic islands that belong to the EEA).
// 3. When no time-zone id can be found: required.
// The answer always arrives; it never fails.
class DetermineGDPR {
 public:
  static constexpr std::array<std::string_view, 6> EUTimezones = {
      "Western European Time",        "Central European Time",          "Eastern European Time",
      "Central Europe Standard Time", "Central European Standard Time", "W. Europe Standard Time"};
  static constexpr std::chrono::milliseconds kTimeout{5000};
  static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

  // The region endpoint: the setting "consentRegionUrl"; empty means none.
  static std::string googleURL();

  static Platform::Pending<bool> ConsentRequired();

  // Step 1 on one answer: the decision, or nothing when the fetch counts as failed.
  static std::optional<bool> ReadRegionAnswer(const Platform::HttpResponse& response);
  // Steps 2 and 3 on a time-zone id (nothing: none found).
  static bool RequiredByTimeZone(const std::optional<std::string>& timeZoneId);
  static bool IsEuropeanTimeZone(std::string_view timeZoneId);

  // Where the time-zone id comes from (tests); by default Platform::LocalTimeZone.
  using TimeZoneSource = std::function<std::optional<std::string>()>;
  static void SetTimeZoneSource(TimeZoneSource source);

  // Drops the transport: requests under way are abandoned unanswered.
  static void ResetStatics();
};

}  // namespace PlayerServices
