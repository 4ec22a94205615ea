/*
 * Offers the calendar's saved day when it is due and pays it on a claim. Start takes the player's
 * record from the save and asks for the server time; the callback stores that time and calls Offer
 * if the next check has passed. The panel later calls RedeemDailyReward, which relies on the same
 * stored time to set the next check.
 */
#include "player_services/daily_reward/_DailyRewardController.h"

#include "core/gems/GemController.h"
#include "core/models/PlayerDailyReward.h"
#include "core/save/SaveGameController.h"
#include "core/ui/PopUpRoot.h"
#include "managers/ManagerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/StaticRegistry.h"
#include "player_services/ServerTimeAtStart.h"
#include "player_services/daily_reward/DailyRewardPrefab.h"

namespace Assets::QuorvaneStudioBoilerPlate::DailyReward {
namespace {

using Assets::Scripts::Controllers::GemController;
using Controllers::SaveGameController;
using Managers::ManagerController;
using Models::DailyRewardModel;
using Models::TenDayRewards;

const bool registered = Platform::StaticRegistry::Register(&_DailyRewardController::ResetStatics);

}  // namespace

void _DailyRewardController::Awake() {
  (void)registered;
  Instance = this;
}

void _DailyRewardController::Start() {
  if (SaveGameController::savedGame) dailyReward = SaveGameController::savedGame->PlayerDailyReward;
  SetupDailyReward();
}

void _DailyRewardController::SetupDailyReward() {
  if (!dailyReward) return;
  Platform::ObjectRef<_DailyRewardController> self(this);
  StartCoroutine(PlayerServices::ServerTimeAtStart::Read([self](Platform::DateTime time) {
    // Looked up again on arrival, since the controller may have been destroyed while the time was
    // being read.
    _DailyRewardController* controller = self.get();
    if (controller == nullptr || !controller->dailyReward) return;  // the scene is gone
    // Kept for the claim as well: a time read at 12:00 and a claim at 12:30 make the next check
    // 12:00 the following day.
    controller->currentTime = time;
    // Without the backend's time (tick 0) nothing is ever due.
    if (controller->dailyReward->NextCheckTime < controller->currentTime.Ticks) controller->Offer();
  }));
}

void _DailyRewardController::Offer() {
  Platform::GameObject* spawned = Assets::Scripts::UI::SpawnPopUp(
      dailyRewardPrefab ? dailyRewardPrefab : UI::DailyRewardPrefab::Template());
  auto* panel = spawned != nullptr ? spawned->GetComponent<UI::DailyRewardPrefab>() : nullptr;
  if (panel == nullptr) {
    if (spawned != nullptr) Platform::ObjectPool::Despawn(spawned);
    return;
  }
  // Setup follows the spawn because it compares the offer with models the tiles load on being
  // enabled.
  panel->Setup(GetDay(dailyReward->CurrentDay));
}

const DailyRewardModel& _DailyRewardController::GetDay(std::int32_t day) {
  // The test keeps the index within 1 to 9, so a saved day of 0, -3 or 11 falls back to the first
  // entry instead of reading outside the array.
  if (day >= 2 && day <= 10) return TenDayRewards::AllRewards[static_cast<std::size_t>(day - 1)];
  return TenDayRewards::AllRewards[0];
}

void _DailyRewardController::RedeemDailyReward(const DailyRewardModel& offered) {
  if (!dailyReward) return;
  dailyReward->NextCheckTime = currentTime.Ticks + kTicksPerDay;
  // Counts from the offered day, not the saved one: a saved 0 was offered as day 1 and moves to 2.
  // Day 10 gives 11, which wraps to 1.
  dailyReward->CurrentDay = offered.Day + 1 > 10 ? 1 : offered.Day + 1;
  // The claim pays what the tile shows.
  if (offered.RewardType == Enums::RewardType::GemReward) {
    GemController::AddToGems(offered.GemRewardAmount);
  } else if (ManagerController::Instance != nullptr) {
    ManagerController::Instance->DailyRewardManager(offered.ManagerStarLevel);
  }
}

void _DailyRewardController::OnDestroy() {
  // Leaves Instance alone when another controller has replaced this one.
  if (Instance == this) Instance = nullptr;
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::DailyReward
