#pragma once

#include "platform/engine/MulticastEvent.h"

namespace PlayerServices {

// The reward offers' event hub.
class AdEvents {
 public:
  using AdEvent = Platform::MulticastEvent<>;

  // Raised after a daily gem reward was granted.
  static AdEvent& DailyRewardComplete();
  // Nothing raises or listens to it yet.
  static AdEvent& MiningBonusAdWatched();

  static Platform::Subscription AddDailyRewardComplete(std::function<void()> handler);
  static Platform::Subscription AddMiningBonusAdWatched(std::function<void()> handler);
  static void FireDailyRewardComplete();
  static void FireMiningBonusAdWatched();

  static void ResetStatics();
};

}  // namespace PlayerServices
