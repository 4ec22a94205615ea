/*
 * Asks the backend for its time and lets overlapping callers share one request. GetServerTime
 * keeps the unfinished Pending in a function-local static, and AskServerTime turns both kinds of
 * failure into DateTime::MinValue, so callers have to test for that value.
 */
#include "backend/PlayFabGeneralCalls.h"

#include <optional>

#include "backend/PlayFabLogging.h"
#include "backend/PlayFabService.h"

namespace Backend {
namespace {

using Platform::DateTime;
using Platform::Pending;

std::optional<Pending<DateTime>>& UnderWay() {
  static std::optional<Pending<DateTime>> pending;
  return pending;
}

Pending<DateTime> AskServerTime() {
  const auto answer = co_await PlayFabService::Client().GetTime();
  switch (answer.outcome) {
    case Platform::BackendOutcome::Success:
      co_return answer.value.Time;
    case Platform::BackendOutcome::NotLoggedIn:
      co_return DateTime::MinValue();
    case Platform::BackendOutcome::ErrorAnswer:
      break;
  }
  PlayFabLogging::SaveToLocalLogNoStack(
      std::string(PlayFabGeneralCalls::kErrorRecord) + answer.error.ErrorMessage,
      Platform::LogType::Exception);
  co_return DateTime::MinValue();
}

}  // namespace

Pending<DateTime> PlayFabGeneralCalls::GetServerTime() {
  auto& underWay = UnderWay();
  // A finished request is not reused: the next call asks again and gets a fresh time.
  if (underWay && !underWay->done()) return *underWay;
  auto pending = AskServerTime();
  // An answer that is ready at once, as without a session, has nothing to share and is not kept.
  if (!pending.done()) underWay = pending;
  return pending;
}

void PlayFabGeneralCalls::ResetStatics() { UnderWay().reset(); }

}  // namespace Backend
