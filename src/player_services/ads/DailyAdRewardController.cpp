/*
 * Runs a clock from the server's time and lets a coroutine compare it with the next due time to
 * show or hide the daily widget. Start requests the time and the answer's callback starts
 * CheckReward, so no check runs before an answer. The completion event hides the widget at once,
 * as the next check may be 120 s away.
 */
#include "player_services/ads/DailyAdRewardController.h"

#include "core/shell/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "player_services/ServerTimeAtStart.h"
#include "player_services/ads/AdController.h"
#include "player_services/ads/AdEvents.h"
#include "player_services/ads/WatchGemReward.h"

namespace PlayerServices {
namespace {

using Core::GameController;

}  // namespace

void DailyAdRewardController::Awake() {
  Instance = this;
  onDailyRewardComplete_ = AdEvents::AddDailyRewardComplete([this] { HideAd(); });
}

void DailyAdRewardController::Start() {
  Platform::ObjectRef<DailyAdRewardController> self(this);
  StartCoroutine(PlayerServices::ServerTimeAtStart::Read([self](Platform::DateTime time) {
    DailyAdRewardController* controller = self.get();
    if (controller == nullptr) return;  // the scene is gone
    controller->currentTime = time;
    // MinValue is the answer that means no server time; CheckReward then keeps the offer hidden.
    controller->hasServerTime_ = time != Platform::DateTime::MinValue();
    controller->StartCoroutine(controller->CheckReward());
  }));
}

void DailyAdRewardController::Update() {
  // Also runs before the answer arrives, counting up from MinValue; the answer overwrites that
  // value.
  currentTime = currentTime.AddSeconds(Platform::Time::unscaledDeltaTime());
}

void DailyAdRewardController::HideAd() {
  if (dailyGemReward != nullptr) dailyGemReward->gameObject()->SetActive(false);
}

Platform::Routine DailyAdRewardController::CheckReward() {
  for (;;) {
    AdController* ads = AdController::Instance;
    if (ads != nullptr && ads->IsDailyGemRewardReady()) {
      const bool due = GameController::loaded && hasServerTime_ &&
                       currentTime > ads->GetNextTimeToShowDailyReward();
      if (dailyGemReward != nullptr) dailyGemReward->gameObject()->SetActive(due);
      co_await longWait;
    } else {
      co_await waitForSeconds;
    }
  }
}

void DailyAdRewardController::OnDestroy() {
  onDailyRewardComplete_.Reset();
  // Another controller may have taken the slot in its Awake, and its entry must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace PlayerServices
