/*
 * Decides whether consent must be asked for, preferring the region endpoint and falling back to
 * the time zone. ConsentRequired() answers at once when no address is set; otherwise the
 * transport's callback reads the answer and queues the completion for the main thread. Shared()
 * keeps the one transport and the replaceable zone source between calls.
 */
#include "player_services/consent/DetermineGDPR.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Settings.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/LocalTimeZone.h"

namespace PlayerServices {
namespace {

struct State {
  std::shared_ptr<Platform::CurlHttpTransport> transport;
  DetermineGDPR::TimeZoneSource timeZone;
};

State& Shared() {
  static State state;
  return state;
}

// Created by the first request, so a run with no address set never builds one. Later requests
// reuse it, with its limits, until ResetStatics() drops it.
Platform::IHttpTransport& Transport() {
  auto& transport = Shared().transport;
  if (!transport) {
    Platform::HttpLimits limits;
    limits.connectTimeout = DetermineGDPR::kTimeout;
    limits.requestTimeout = DetermineGDPR::kTimeout;
    limits.maxResponseBytes = DetermineGDPR::kMaxAnswerBytes;
    transport = std::make_shared<Platform::CurlHttpTransport>(limits);
  }
  return *transport;
}

std::optional<std::string> LocalTimeZoneId() {
  // The replaceable source may throw. The exception ends here, and the empty result makes
  // RequiredByTimeZone() answer true.
  try {
    if (Shared().timeZone) return Shared().timeZone();
    return Platform::LocalTimeZone::Id();
  } catch (...) {
    return std::nullopt;  // a failed lookup counts as none
  }
}

// The zones of the European Economic Area outside "Europe/...".
constexpr std::array<std::string_view, 4> kEuropeanIslands = {
    "Atlantic/Azores", "Atlantic/Canary", "Atlantic/Madeira", "Atlantic/Reykjavik"};

}  // namespace

std::string DetermineGDPR::googleURL() {
  return Platform::Settings::GetString("consentRegionUrl", "");
}

std::optional<bool> DetermineGDPR::ReadRegionAnswer(const Platform::HttpResponse& response) {
  if (!response.answered() || response.status < 200 || response.status > 299) return std::nullopt;
  // The last argument turns parse exceptions off: broken text gives a discarded value, which is
  // not an object and so counts as a failed fetch.
  const nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto member = json.find("is_request_in_eea_or_unknown");
  // An answer that does not say counts as required.
  if (member == json.end() || !member->is_boolean()) return true;
  GoogleConsent consent;
  consent.is_request_in_eea_or_unknown = member->get<bool>();
  return consent.is_request_in_eea_or_unknown;
}

bool DetermineGDPR::IsEuropeanTimeZone(std::string_view id) {
  if (std::find(EUTimezones.begin(), EUTimezones.end(), id) != EUTimezones.end()) return true;
  // The prefix alone is seven characters long, so "Europe/" by itself does not match while
  // "Europe/Paris" does.
  if (id.starts_with("Europe/") && id.size() > 7) return true;
  return std::find(kEuropeanIslands.begin(), kEuropeanIslands.end(), id) != kEuropeanIslands.end();
}

bool DetermineGDPR::RequiredByTimeZone(const std::optional<std::string>& timeZoneId) {
  if (!timeZoneId || timeZoneId->empty()) return true;
  return IsEuropeanTimeZone(*timeZoneId);
}

Platform::Pending<bool> DetermineGDPR::ConsentRequired() {
  const std::string url = googleURL();
  if (url.empty()) return Platform::Pending<bool>::Completed(RequiredByTimeZone(LocalTimeZoneId()));
  Platform::PendingSource<bool> source;
  Platform::HttpRequest request;
  request.url = url;
  request.method = Platform::HttpMethod::Get;
  request.headers.push_back({"Accept", "application/json"});
  Transport().Post(std::move(request), [source](Platform::HttpResponse response) mutable {
    std::optional<bool> answer = ReadRegionAnswer(response);
    // The zone fallback is looked up inside the queued task, so it uses the source that is set
    // when the task runs. The pending source moves into the task, which keeps it alive after this
    // callback returns.
    Platform::MainThreadQueue::Post([source = std::move(source), answer] {
      source.Complete(answer ? *answer : RequiredByTimeZone(LocalTimeZoneId()));
    });
  });
  return source.GetPending();
}

void DetermineGDPR::SetTimeZoneSource(TimeZoneSource source) {
  Shared().timeZone = std::move(source);
}

void DetermineGDPR::ResetStatics() {
  // Destroying the transport joins its worker; what it drops never completes.
  Shared().transport.reset();
  Shared().timeZone = nullptr;
}

}  // namespace PlayerServices
