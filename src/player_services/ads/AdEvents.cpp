/*
 * Passes subscribe, raise and clear calls on to two events stored in playerServicesState, so
 * nothing is held here.
 */
#include "player_services/ads/AdEvents.h"

#include <utility>

#include "player_services/PlayerServicesState.h"

namespace PlayerServices {
AdEvents::AdEvent& AdEvents::DailyRewardComplete() {
  return playerServicesState.events.DailyRewardComplete;
}

AdEvents::AdEvent& AdEvents::MiningBonusAdWatched() {
  return playerServicesState.events.MiningBonusAdWatched;
}

// The caller holds the returned subscription and ends it with Reset, as DailyAdRewardController
// does in OnDestroy.
Platform::Subscription AdEvents::AddDailyRewardComplete(std::function<void()> handler) {
  return DailyRewardComplete().Subscribe(std::move(handler));
}

Platform::Subscription AdEvents::AddMiningBonusAdWatched(std::function<void()> handler) {
  return MiningBonusAdWatched().Subscribe(std::move(handler));
}

void AdEvents::FireDailyRewardComplete() { DailyRewardComplete().Raise(); }

void AdEvents::FireMiningBonusAdWatched() { MiningBonusAdWatched().Raise(); }

// Clears the events in place, so references handed out by the accessors stay usable.
void AdEvents::ResetStatics() {
  DailyRewardComplete().Clear();
  MiningBonusAdWatched().Clear();
}

}  // namespace PlayerServices
