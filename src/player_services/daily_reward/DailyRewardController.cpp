/*
 * Offers the daily reward when it is due, and on a claim pays it and moves the calendar on.
 * Start() takes the record from the saved game, the time read fills currentTime and may call
 * Offer(), and the panel comes back through Instance to RedeemDailyReward(). The record is shared
 * with the saved game, so changes made here are changes to the save's own object.
 */
#include "player_services/daily_reward/DailyRewardController.h"

#include <algorithm>

#include "core/gems/GemController.h"
#include "core/models/PlayerDailyReward.h"
#include "core/save/SaveGameController.h"
#include "core/ui/PopUpRoot.h"
#include "managers/ManagerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPool.h"
#include "player_services/ServerTimeAtStart.h"
#include "player_services/daily_reward/DailyRewardPrefab.h"

namespace PlayerServices {
namespace {

using Core::GemController;
using Core::SaveGameController;
using Managers::ManagerController;

}  // namespace

void DailyRewardController::Awake() { Instance = this; }

void DailyRewardController::Start() {
  if (SaveGameController::savedGame) dailyReward = SaveGameController::savedGame->PlayerDailyReward;
  SetupDailyReward();
}

void DailyRewardController::SetupDailyReward() {
  if (!dailyReward) return;
  // The read may finish after this component is gone, so the callback holds a checked reference
  // and not a bare this.
  Platform::ObjectRef<DailyRewardController> self(this);
  StartCoroutine(PlayerServices::ServerTimeAtStart::Read([self](Platform::DateTime time) {
    DailyRewardController* controller = self.get();
    if (controller == nullptr || !controller->dailyReward) return;  // the scene is gone
    controller->currentTime = time;
    // Without the backend's time (tick 0) nothing is ever due, and nothing is moved.
    if (time == Platform::DateTime::MinValue()) return;
    std::int64_t& nextCheck = controller->dailyReward->NextCheckTime;
    // A reference into the record, so the saved value changes even when nothing is offered. A
    // check three days ahead becomes one day ahead; one in the past stays as it is.
    nextCheck = std::min(nextCheck, OneDayAfter(time));
    if (nextCheck < time.Ticks) controller->Offer();
  }));
}

void DailyRewardController::Offer() {
  Platform::GameObject* spawned = Core::SpawnPopUp(
      dailyRewardPrefab ? dailyRewardPrefab : PlayerServices::DailyRewardPrefab::Template());
  auto* panel =
      spawned != nullptr ? spawned->GetComponent<PlayerServices::DailyRewardPrefab>() : nullptr;
  if (panel == nullptr) {
    // Without the panel component there is nothing to set up or claim, so the spawned object goes
    // back.
    if (spawned != nullptr) Platform::ObjectPool::Despawn(spawned);
    return;
  }
  panel->Setup(GetDay(dailyReward->CurrentDay));
}

const DailyRewardModel& DailyRewardController::GetDay(std::int32_t day) {
  // The array counts from zero: day 4 is index 3.
  if (day >= 2 && day <= 10) return TenDayRewards::AllRewards[static_cast<std::size_t>(day - 1)];
  return TenDayRewards::AllRewards[0];
}

std::int64_t DailyRewardController::OneDayAfter(Platform::DateTime serverTime) {
  const std::int64_t latest = Platform::DateTime::kMaxTicks;
  // Compared by subtraction, so the sum below cannot overflow. Negative ticks count as 0.
  if (serverTime.Ticks >= latest - kTicksPerDay) return latest;
  return std::max<std::int64_t>(serverTime.Ticks, 0) + kTicksPerDay;
}

void DailyRewardController::RedeemDailyReward(const DailyRewardModel& offered) {
  if (!dailyReward) return;
  dailyReward->NextCheckTime = OneDayAfter(currentTime);
  // Day 3 leads to 4; day 10 would give 11 and wraps to 1.
  dailyReward->CurrentDay = offered.Day + 1 > 10 ? 1 : offered.Day + 1;
  // The claim pays what the tile shows.
  if (offered.RewardType == PlayerServices::RewardType::GemReward) {
    GemController::AddToGems(offered.GemRewardAmount);
  } else if (ManagerController::Instance != nullptr) {
    ManagerController::Instance->DailyRewardManager(offered.ManagerStarLevel);
  }
}

void DailyRewardController::OnDestroy() {
  // Another instance may have taken the slot in its own Awake(), so only the current holder clears
  // it.
  if (Instance == this) Instance = nullptr;
}

}  // namespace PlayerServices
