#pragma once

#include "platform/engine/MulticastEvent.h"

namespace PlayerServices {

class AdController;
class ConsentController;
class DailyAdRewardController;
class DailyRewardController;

// What the player services' static classes keep between calls, in one place. The
// classes reach their part through their own static members, which name the fields
// here (`AdController::Instance` is `playerServicesState.controllers.ads`).
// `ResetPlayerServicesState` puts all of it back as at process start. Kept elsewhere,
// each with its own reset: the services and hooks the app or the tests set (the
// review service, the analytics service, the consent check's transport and time zone).
struct PlayerServicesState {
  // The scene's controllers, set when they wake.
  struct Controllers {
    AdController* ads = nullptr;
    ConsentController* consent = nullptr;
    DailyAdRewardController* dailyAdReward = nullptr;
    DailyRewardController* dailyReward = nullptr;
  };
  struct Events {
    // AdEvents
    Platform::MulticastEvent<> DailyRewardComplete;
    Platform::MulticastEvent<> MiningBonusAdWatched;
    // SettingsEvents
    Platform::MulticastEvent<> AccountCreated;
  };

  Controllers controllers;
  Events events;
  // ReviewController: whether the review prompt may still show in this run.
  bool showReview = true;
};

extern PlayerServicesState playerServicesState;

// Back to the process-start state: no controllers, no event handlers, the review
// prompt allowed.
void ResetPlayerServicesState();

}  // namespace PlayerServices
