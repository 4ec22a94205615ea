#pragma once

#include "platform/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Routine.h"
#include "player_services/PlayerServicesState.h"

namespace PlayerServices {

class DailyGemReward;

// Decides when the daily gem offer is shown, on a daily clock that starts at the
// backend's time when the main scene starts (read after the start-up sign-in) and
// runs on with unscaled frame time.
// Every 120 s of scaled time (every 0.1 s while the daily ad is not loaded) the
// widget is shown exactly when the shell runs and the clock is past the due time.
// Without the backend's time (not signed in, an error answer) the offer is not
// shown in this run of the main scene.
class DailyAdRewardController : public Platform::Behaviour {
 public:
  static constexpr float kLongWait = 120.0f;
  static constexpr float kShortWait = 0.1f;

  static inline DailyAdRewardController*& Instance = playerServicesState.controllers.dailyAdReward;

  // Setting: the widget, wired by the scene builder.
  PlayerServices::DailyGemReward* dailyGemReward = nullptr;
  // The daily clock.
  Platform::DateTime currentTime = Platform::DateTime::MinValue();

  // Whether the daily clock was set from the backend's time.
  bool HasServerTime() const { return hasServerTime_; }
  void HideAd();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ResetStatics() { Instance = nullptr; }

 private:
  Platform::Routine CheckReward();

  Platform::WaitForSeconds waitForSeconds{kShortWait};
  Platform::WaitForSeconds longWait{kLongWait};
  Platform::Subscription onDailyRewardComplete_;
  bool hasServerTime_ = false;
};

}  // namespace PlayerServices
