/*
 * Shows or hides the daily gem widget by comparing a running clock with the due time kept by
 * _AdController. Start asks for the server time, and its callback sets the clock and starts the
 * CheckReward loop. Between checks, the daily-reward event hides the widget at once.
 */
#include "player_services/ads/_DailyAdRewardController.h"

#include "core/shell/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "player_services/ServerTimeAtStart.h"
#include "player_services/ads/WatchGemReward.h"
#include "player_services/ads/_AdController.h"
#include "player_services/ads/_AdEvents.h"

namespace Assets::QuorvaneStudioBoilerPlate::Ads {
namespace {

using Controllers::GameController;

const bool registered = Platform::StaticRegistry::Register(&_DailyAdRewardController::ResetStatics);

}  // namespace

void _DailyAdRewardController::Awake() {
  (void)registered;
  Instance = this;
  onDailyRewardComplete_ = _AdEvents::AddDailyRewardComplete([this] { HideAd(); });
}

void _DailyAdRewardController::Start() {
  Platform::ObjectRef<_DailyAdRewardController> self(this);
  StartCoroutine(PlayerServices::ServerTimeAtStart::Read([self](Platform::DateTime time) {
    _DailyAdRewardController* controller = self.get();
    if (controller == nullptr) return;  // the scene is gone
    controller->currentTime = time;
    // MinValue stands for a failed read. The loop starts even then, but due stays false and the
    // widget is kept hidden.
    controller->hasServerTime_ = time != Platform::DateTime::MinValue();
    controller->StartCoroutine(controller->CheckReward());
  }));
}

void _DailyAdRewardController::Update() {
  // The clock also runs before the answer arrives; the answer then overwrites it.
  currentTime = currentTime.AddSeconds(Platform::Time::unscaledDeltaTime());
}

void _DailyAdRewardController::HideAd() {
  if (dailyGemReward != nullptr) dailyGemReward->gameObject()->SetActive(false);
}

Platform::Routine _DailyAdRewardController::CheckReward() {
  for (;;) {
    // Looked up on every pass, since the controller may not exist yet.
    _AdController* ads = _AdController::Instance;
    if (ads != nullptr && ads->IsDailyGemRewardReady()) {
      const bool due = GameController::loaded && hasServerTime_ &&
                       currentTime > ads->GetNextTimeToShowDailyReward();
      if (dailyGemReward != nullptr) dailyGemReward->gameObject()->SetActive(due);
      // An offer that falls due just after a check can appear up to 120 s late.
      co_await longWait;
    } else {
      co_await waitForSeconds;
    }
  }
}

void _DailyAdRewardController::OnDestroy() {
  onDailyRewardComplete_.Reset();
  if (Instance == this) Instance = nullptr;
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Ads
