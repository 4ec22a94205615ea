#include "player_services/ads/AdEvents.h"

#include <utility>

#include "platform/engine/StaticRegistry.h"

namespace PlayerServices {
namespace {

const bool registered = Platform::StaticRegistry::Register(&AdEvents::ResetStatics);

}  // namespace

AdEvents::AdEvent& AdEvents::DailyRewardComplete() {
  (void)registered;
  static AdEvent event;
  return event;
}

AdEvents::AdEvent& AdEvents::MiningBonusAdWatched() {
  static AdEvent event;
  return event;
}

Platform::Subscription AdEvents::AddDailyRewardComplete(std::function<void()> handler) {
  return DailyRewardComplete().Subscribe(std::move(handler));
}

Platform::Subscription AdEvents::AddMiningBonusAdWatched(std::function<void()> handler) {
  return MiningBonusAdWatched().Subscribe(std::move(handler));
}

void AdEvents::FireDailyRewardComplete() { DailyRewardComplete().Raise(); }

void AdEvents::FireMiningBonusAdWatched() { MiningBonusAdWatched().Raise(); }

void AdEvents::ResetStatics() {
  DailyRewardComplete().Clear();
  MiningBonusAdWatched().Clear();
}

}  // namespace PlayerServices
