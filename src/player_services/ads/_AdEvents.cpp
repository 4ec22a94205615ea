/*
 * Holds two events without arguments as function-local statics, so each is built on its first use,
 * whatever the order of static initialisation. Handlers join through the Add methods and are
 * called through the Fire methods.
 */
#include "player_services/ads/_AdEvents.h"

#include <utility>

#include "platform/engine/StaticRegistry.h"

namespace Assets::QuorvaneStudioBoilerPlate::Ads {
namespace {

const bool registered = Platform::StaticRegistry::Register(&_AdEvents::ResetStatics);

}  // namespace

_AdEvents::AdEvent& _AdEvents::DailyRewardComplete() {
  (void)registered;
  static AdEvent event;
  return event;
}

_AdEvents::AdEvent& _AdEvents::MiningBonusAdWatched() {
  static AdEvent event;
  return event;
}

Platform::Subscription _AdEvents::AddDailyRewardComplete(std::function<void()> handler) {
  return DailyRewardComplete().Subscribe(std::move(handler));
}

Platform::Subscription _AdEvents::AddMiningBonusAdWatched(std::function<void()> handler) {
  return MiningBonusAdWatched().Subscribe(std::move(handler));
}

void _AdEvents::FireDailyRewardComplete() { DailyRewardComplete().Raise(); }

void _AdEvents::FireMiningBonusAdWatched() { MiningBonusAdWatched().Raise(); }

// Only the handler lists are emptied; the event objects stay, so references to them remain valid.
void _AdEvents::ResetStatics() {
  DailyRewardComplete().Clear();
  MiningBonusAdWatched().Clear();
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Ads
