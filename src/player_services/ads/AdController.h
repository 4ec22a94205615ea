#pragma once

#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"
#include "player_services/PlayerServicesState.h"
#include "player_services/ads/AdDataSO.h"

namespace Platform::Ads {
class RewardedAd;
}

namespace Core {
class GameController;
}

namespace Core {
struct AdDataModel;
}

namespace PlayerServices {

// The reward offers: the timed gem reward (5 gems, offered in the main menu and in
// the round once a countdown of round time has run out), the daily gem reward (25
// gems, see DailyAdRewardController) and the round-over credit bonus (half the last
// round's credits, at every round's end). Taking an offer grants it at once; the ads
// service only decides whether the timed and daily offers are shown (while their ad
// reports loaded).
//
// One controller for the whole process, made with the first main scene. The timers
// are the live save's AdDataModel, whichever record is live (after a cloud load or a
// full reset, the new one).
//
// The countdown, each frame once the ads service is set up: while a round is in
// progress (paused or not) it falls by the unscaled frame time, 1.5 times as fast
// with fewer than 1 gem. Once the shell runs and it is below 0 with the gem ad
// loaded, both gem widgets are shown; they stay until the reward is taken, also in
// the main scenes that follow.
class AdController : public Platform::Behaviour {
 public:
  static constexpr double kGemReward = 5;
  static constexpr double kSecondsPerDay = 86400;

  static inline AdController*& Instance = playerServicesState.controllers.ads;

  // The ads' content record; nothing reads it yet.
  AdDataSO adDataSO;

  // Settings: register test devices with the ads service (setting "adsTestMode") and
  // the three unit ids ("roundOverAdUnitId", "gemRewardAdUnitId", "dailyRewardAdUnitId").
  bool TestModeEnabled = false;
  std::string roundOverAdUnitId;
  std::string gemRewardAdUnitId;
  std::string dailyRewardAdUnitId;

  bool isSetup = false;
  float timeBetweenGemAdsInSeconds = 300.0f;
  // The gem widgets are offered.
  bool inRoundAdRewardShown = false;

  std::unique_ptr<Platform::Ads::RewardedAd> roundOverAd;
  std::unique_ptr<Platform::Ads::RewardedAd> gemRewardAd;
  std::unique_ptr<Platform::Ads::RewardedAd> dailyRewardAd;

  // The controller, made (and kept across scene loads) when there is none.
  static AdController* EnsureCreated();

  // The widgets' operations: grant at once, true.
  bool WatchGemRewardAd();
  bool WatchDailyGemAd();
  bool WatchRoundOverAd();

  // +5 gems, both gem widgets hidden, the countdown at timeBetweenGemAdsInSeconds.
  void GiveGemReward();
  // +25 gems, DailyRewardComplete, and the next daily offer one day after now by the
  // daily clock (the server's time), or by the device's clock while that is unknown.
  void GiveDailyGemReward();
  // Half the last round's credits (the round-over panel, each time it is shown).
  static void GiveRoundOverReward();

  bool IsGemAdRewardReady() const;
  bool IsDailyGemRewardReady() const;
  bool IsRoundOverAdReady() const;
  Platform::DateTime GetNextTimeToShowDailyReward() const;

  // Asks the ad to load unless it is loaded; without personalised-ads consent
  // ("adMobConsent" 0 or missing) the request asks for non-personalised ads.
  void LoadAd(Platform::Ads::RewardedAd& ad);
  void LoadRoundOverRewardAd();
  void LoadGemRewardAd();
  void LoadDailyGemRewardAd();
  void ShowAd(Platform::Ads::RewardedAd& ad);

  // The live save's ad record (made when the record has none).
  static Core::AdDataModel& AdData();

  AdController();
  ~AdController() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ResetStatics() { Instance = nullptr; }

 private:
  void OnInitialized();
  void ShowGemWidgets(bool show);

  // The shell whose widgets show the current offer.
  Platform::ObjectRef<Core::GameController> offeredShell_;
  Platform::Subscription subscriptions_[6];
};

}  // namespace PlayerServices
