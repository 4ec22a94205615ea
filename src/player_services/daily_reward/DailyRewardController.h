#pragma once

#include <cstdint>
#include <memory>

#include "platform/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "player_services/PlayerServicesState.h"
#include "player_services/daily_reward/DailyRewardModel.h"

namespace Core {
struct PlayerDailyReward;
}

namespace PlayerServices {

class DailyRewardPrefab;

// The ten-day calendar. When the main scene starts it reads the backend's time once
// (after the start-up sign-in, see PlayerServices::ServerTimeAtStart);
// when the saved next check lies before it (strictly, in ticks), the calendar panel
// offers the saved day (days outside 1 to 10 offer day 1). Claiming pays the day's
// reward (gems, or a manager card of its stars), moves to the next day (after day 10
// back to day 1) and sets the next check exactly one day after the time read at the
// scene's start (at most the largest date). Without the backend's time (not signed
// in, an error answer) nothing is offered in this run of the scene.
//
// A next check is never later than one day after the backend's time: a saved one
// further ahead (a claim while the backend's clock ran ahead, even at the largest
// date) is brought back to that when the time is read, so the calendar waits at most
// a day once the clock is right again.
class DailyRewardController : public Platform::Behaviour {
 public:
  static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

  static inline DailyRewardController*& Instance = playerServicesState.controllers.dailyReward;

  // Setting: the panel's template (the default one when empty).
  Platform::Prefab dailyRewardPrefab;
  std::shared_ptr<Core::PlayerDailyReward> dailyReward;
  Platform::DateTime currentTime = Platform::DateTime::MinValue();

  // The start-up check (asynchronous).
  void SetupDailyReward();
  // Days 2 to 10 give that day; every other value gives day 1.
  static const PlayerServices::DailyRewardModel& GetDay(std::int32_t day);
  // The claim of the offered day.
  void RedeemDailyReward(const PlayerServices::DailyRewardModel& offered);
  // One day after `serverTime`, or the largest date when that lies beyond it.
  static std::int64_t OneDayAfter(Platform::DateTime serverTime);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void ResetStatics() { Instance = nullptr; }

 private:
  void Offer();
};

}  // namespace PlayerServices
