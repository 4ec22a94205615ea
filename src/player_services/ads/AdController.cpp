/*
 * Runs the gem offer's countdown, keeps three rewarded ads loaded and pays out their rewards.
 * Start creates the ads and initialises the ad service, whose callback subscribes the handlers,
 * requests the first loads and sets isSetup; until then Update does nothing. The Give functions
 * are the single place for each payout, reached from the ads' reward events and from the Watch
 * calls. The countdown and the daily due time live in the save, reached through AdData, while the
 * record of the current offer lives in the controller.
 */
#include "player_services/ads/AdController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/gems/GemController.h"
#include "core/models/AdDataModel.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "platform/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "player_services/ads/AdEvents.h"
#include "player_services/ads/DailyAdRewardController.h"
#include "player_services/ads/WatchGemReward.h"
#include "round/CreditsController.h"
#include "round/RoundController.h"

namespace PlayerServices {
namespace {

using Core::GameController;
using Core::GemController;
using Core::SaveGameController;
using Platform::Ads::RewardedAd;
using Round::CreditsController;
using Round::RoundController;

constexpr const char* kConsentKey = "adMobConsent";

std::string Upper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

AdController::AdController() = default;
AdController::~AdController() = default;

AdController* AdController::EnsureCreated() {
  if (Instance != nullptr) return Instance;
  Platform::GameObject* object = Platform::GameObject::Create("AdController");
  auto* controller = object->AddComponent<AdController>();
  // The test flag and the three unit ids must be set before Start, which reads them to build the
  // ads and the request configuration.
  controller->TestModeEnabled = Platform::Settings::GetBool("adsTestMode", false);
  controller->roundOverAdUnitId =
      Platform::Settings::GetString("roundOverAdUnitId", "ovrelux-round-over");
  controller->gemRewardAdUnitId =
      Platform::Settings::GetString("gemRewardAdUnitId", "ovrelux-gem-reward");
  controller->dailyRewardAdUnitId =
      Platform::Settings::GetString("dailyRewardAdUnitId", "ovrelux-daily-reward");
  // The controller outlives the main scene, so it can meet several shells in its life;
  // offeredShell_ exists to tell them apart.
  Platform::GameObject::DontDestroyOnLoad(object);
  // Inside a scene builder the component wakes after the builder returns.
  Instance = controller;
  return controller;
}

void AdController::Awake() { Instance = this; }

void AdController::Start() {
  roundOverAd = std::make_unique<RewardedAd>(roundOverAdUnitId);
  gemRewardAd = std::make_unique<RewardedAd>(gemRewardAdUnitId);
  dailyRewardAd = std::make_unique<RewardedAd>(dailyRewardAdUnitId);
  Platform::Ads::RequestConfiguration configuration;
  if (TestModeEnabled) {
    configuration.testDeviceIds = {"SIMULATOR"};
    if (const auto id = Platform::Device::UniqueIdentifier()) {
      configuration.testDeviceIds.push_back(Upper(*id));
    }
  }
  Platform::Ads::MobileAds::SetRequestConfiguration(std::move(configuration));
  // The callback may come after this object is destroyed, so it goes through a reference that is
  // checked for null rather than a raw this.
  Platform::ObjectRef<AdController> self(this);
  Platform::Ads::MobileAds::Initialize([self] {
    if (AdController* controller = self.get()) controller->OnInitialized();
  });
}

// Handlers are attached before the first loads, so no event from those ads can be missed. They
// capture this, which is why the subscriptions are stored and released in OnDestroy. Each closed
// ad requests its own replacement.
void AdController::OnInitialized() {
  // The service delivers the notifications on the main thread, in the frame after
  // the ad was shown.
  subscriptions_[0] = dailyRewardAd->onUserEarnedReward.Subscribe([this] { GiveDailyGemReward(); });
  subscriptions_[1] = gemRewardAd->onUserEarnedReward.Subscribe([this] { GiveGemReward(); });
  subscriptions_[2] = roundOverAd->onUserEarnedReward.Subscribe([] { GiveRoundOverReward(); });
  subscriptions_[3] = dailyRewardAd->onAdClosed.Subscribe([this] { LoadAd(*dailyRewardAd); });
  subscriptions_[4] = gemRewardAd->onAdClosed.Subscribe([this] { LoadAd(*gemRewardAd); });
  subscriptions_[5] = roundOverAd->onAdClosed.Subscribe([this] { LoadAd(*roundOverAd); });
  LoadAd(*dailyRewardAd);
  LoadAd(*roundOverAd);
  LoadAd(*gemRewardAd);
  isSetup = true;
}

void AdController::Update() {
  if (!isSetup) return;
  Core::AdDataModel& data = AdData();
  if (RoundController::roundInProgress) {
    // With no gems the countdown runs half as fast again: 60 seconds of waiting pass in 40 seconds
    // of play. Unscaled time keeps changes of game speed from affecting it, and time outside a
    // round does not count.
    const float rate = GemController::CurrentGems() < 1 ? 1.5f : 1.0f;
    data.TimeForGemAd -= Platform::Time::unscaledDeltaTime() * rate;
  }
  if (!GameController::loaded) return;
  // An offer made in an earlier main scene is shown again by this scene's widgets.
  const bool offeredHere = inRoundAdRewardShown && offeredShell_.get() == GameController::Instance;
  // The countdown may stay below zero for a while: the offer waits until an ad is loaded. Once
  // made, it is not repeated for the same shell, but after a scene change offeredShell_ no longer
  // matches, so the new scene's hidden widgets are switched on without another countdown.
  if (data.TimeForGemAd < 0 && IsGemAdRewardReady() && !offeredHere) {
    ShowGemWidgets(true);
    inRoundAdRewardShown = true;
    offeredShell_ = GameController::Instance;
  }
}

void AdController::ShowGemWidgets(bool show) {
  GameController* shell = GameController::Instance;
  if (shell == nullptr) return;
  // The in-round and main menu widgets switch together, since both stand for the same offer;
  // taking it in one place hides it in the other.
  for (PlayerServices::WatchGemReward* widget :
       {shell->GetInRoundGemReward(), shell->GetMainMenuGemReward()}) {
    if (widget != nullptr) widget->gameObject()->SetActive(show);
  }
}

bool AdController::WatchGemRewardAd() {
  GiveGemReward();
  return true;
}

bool AdController::WatchDailyGemAd() {
  GiveDailyGemReward();
  return true;
}

bool AdController::WatchRoundOverAd() {
  GiveRoundOverReward();
  return true;
}

// Paying out also ends the offer: the widgets go, the countdown restarts from its full length, and
// the cleared flag and shell let Update offer again when it runs out.
void AdController::GiveGemReward() {
  GemController::AddToGems(kGemReward);
  ShowGemWidgets(false);
  AdData().TimeForGemAd = timeBetweenGemAdsInSeconds;
  inRoundAdRewardShown = false;
  offeredShell_.reset();
}

void AdController::GiveDailyGemReward() {
  GemController::AddToGems(GemController::DailyGemReward);
  AdEvents::FireDailyRewardComplete();
  // The due time is compared with the daily clock, so it is set by that clock: the
  // device's clock set back cannot make the offer due again.
  Platform::DateTime now = Platform::DateTime::UtcNow();
  if (const auto* daily = DailyAdRewardController::Instance;
      daily != nullptr && daily->HasServerTime()) {
    now = daily->currentTime;
  }
  // Counted from the moment of the claim, not from the previous due time, so missed days do not
  // pile up: a claim at 18:00 makes the next offer due at 18:00 the following day.
  AdData().NextTimeToShowDailyReward = now.AddSeconds(kSecondsPerDay);
}

// Adds half of the last round's earnings on top, so a round that earned 200 credits gives 100
// more. It is static because the round-over hook calls it without an instance.
void AdController::GiveRoundOverReward() {
  CreditsController::AddCredits(0.5 * CreditsController::GetCreditsEarnedLastRound());
}

// False until Start has created the ad; the same holds for the other two readiness checks.
bool AdController::IsGemAdRewardReady() const { return gemRewardAd && gemRewardAd->IsLoaded(); }

bool AdController::IsDailyGemRewardReady() const {
  return dailyRewardAd && dailyRewardAd->IsLoaded();
}

bool AdController::IsRoundOverAdReady() const { return roundOverAd && roundOverAd->IsLoaded(); }

Platform::DateTime AdController::GetNextTimeToShowDailyReward() const {
  return AdData().NextTimeToShowDailyReward;
}

void AdController::LoadAd(RewardedAd& ad) {
  // An ad already loaded is kept, so callers may ask for a load at any time.
  if (ad.IsLoaded()) return;
  Platform::Ads::AdRequest request;
  // A missing key reads as 0, so requests ask for non-personalised ads until a positive consent
  // value is stored. The value is read at each load, so a changed choice applies from the next
  // request, not to an ad already loaded.
  if (Platform::PlayerPrefs::GetInt(kConsentKey, 0) <= 0) request.extras.emplace("npa", "1");
  ad.LoadAd(std::move(request));
}

void AdController::LoadRoundOverRewardAd() {
  if (roundOverAd) LoadAd(*roundOverAd);
}

void AdController::LoadGemRewardAd() {
  if (gemRewardAd) LoadAd(*gemRewardAd);
}

void AdController::LoadDailyGemRewardAd() {
  if (dailyRewardAd) LoadAd(*dailyRewardAd);
}

void AdController::ShowAd(RewardedAd& ad) {
  if (ad.IsLoaded()) ad.Show();
}

// Gives the live save's ad data, creating it on first use, so callers need no null check. Fetch it
// afresh rather than keeping the reference, because the save it belongs to can be replaced.
Core::AdDataModel& AdController::AdData() {
  auto& save = SaveGameController::savedGame;
  if (!save) {
    static Core::AdDataModel none;  // no live save: changes go nowhere
    // Wiped on each call, so values written while there is no save do not show up in a later call.
    none = {};
    return none;
  }
  if (!save->AdDataModel) save->AdDataModel = std::make_shared<Core::AdDataModel>();
  return *save->AdDataModel;
}

void AdController::OnDestroy() {
  // The handlers hold a raw this, so they must be detached before the object goes away.
  for (auto& subscription : subscriptions_) subscription.Reset();
  // Only its own registration is withdrawn; if another controller has taken over Instance, that
  // one stays.
  if (Instance == this) Instance = nullptr;
}

}  // namespace PlayerServices
