#include "player_services/ServerTimeAtStart.h"

#include <memory>
#include <utility>

#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabLogin.h"
#include "platform/engine/Time.h"

namespace PlayerServices {

Platform::Routine ServerTimeAtStart::Read(std::function<void(Platform::DateTime)> done) {
  for (double waited = 0; !Backend::PlayFabLogin::IsConnectedToPlayfab() && waited < kSignInWait;
       waited += Platform::Time::unscaledDeltaTime()) {
    co_await Platform::NextFrame{};
  }
  // The routine may end (its object gone) before the answer: the answer then finds
  // the callback's own liveness checks.
  Backend::PlayFabGeneralCalls::GetServerTime().Then(
      [done = std::move(done)](const Platform::Pending<Platform::DateTime>& answer) {
        done(answer.succeeded() ? answer.value() : Platform::DateTime::MinValue());
      });
}

}  // namespace PlayerServices
