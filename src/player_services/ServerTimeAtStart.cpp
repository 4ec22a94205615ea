#include "player_services/ServerTimeAtStart.h"

#include <memory>
#include <utility>

#include "backend/PlayFabLogin.h"
#include "backend/PlayfabGeneralCalls.h"
#include "platform/engine/Time.h"

namespace Assets::QuorvaneStudioBoilerPlate::PlayerServices {

Platform::Routine ServerTimeAtStart::Read(std::function<void(Platform::DateTime)> done) {
  namespace Backend = Scripts::PlayFabIntegration;
  for (double waited = 0; !Backend::PlayFabLogin::IsConnectedToPlayfab() && waited < kSignInWait;
       waited += Platform::Time::unscaledDeltaTime()) {
    co_await Platform::NextFrame{};
  }
  // The routine may end (its object gone) before the answer: the answer then finds
  // the callback's own liveness checks.
  Backend::PlayfabGeneralCalls::GetServerTime().Then(
      [done = std::move(done)](const Platform::Pending<Platform::DateTime>& answer) {
        done(answer.succeeded() ? answer.value() : Platform::DateTime::MinValue());
      });
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::PlayerServices
