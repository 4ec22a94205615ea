/*
 * Grants the gem and credit rewards and runs the countdown behind the timed gem offer.
 * EnsureCreated makes the object, Start builds the three ads and initialises the ads service, and
 * OnInitialized then subscribes, requests the first loads and sets isSetup, before which Update
 * does nothing. Update shows the gem widgets; GiveGemReward hides them and restarts the countdown.
 * The Watch methods and the ads' earned-reward notifications end in the same Give methods. The
 * timers live in the save record that AdData looks up anew on each call.
 */
#include "player_services/ads/_AdController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/gems/GemController.h"
#include "core/models/AdDataModel.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "platform/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "player_services/ads/WatchGemReward.h"
#include "player_services/ads/_AdEvents.h"
#include "player_services/ads/_DailyAdRewardController.h"
#include "round/CreditsController.h"
#include "round/_RoundController.h"

namespace Assets::QuorvaneStudioBoilerPlate::Ads {
namespace {

using Assets::Scripts::Controllers::GemController;
using Assets::Scripts::Controllers::RoundControllers::_RoundController;
using Assets::Scripts::Controllers::RoundControllers::CreditsController;
using Controllers::GameController;
using Controllers::SaveGameController;
using Platform::Ads::RewardedAd;

const bool registered = Platform::StaticRegistry::Register(&_AdController::ResetStatics);

constexpr const char* kConsentKey = "adMobConsent";

std::string Upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

_AdController::_AdController() = default;
_AdController::~_AdController() = default;

_AdController* _AdController::EnsureCreated() {
  (void)registered;
  if (Instance != nullptr) return Instance;
  Platform::GameObject* object = Platform::GameObject::Create("AdController");
  auto* controller = object->AddComponent<_AdController>();
  // Start reads the test flag and builds the ads from the three ids, so these fields must be
  // filled before it runs.
  controller->TestModeEnabled = Platform::Settings::GetBool("adsTestMode", false);
  controller->roundOverAdUnitId =
      Platform::Settings::GetString("roundOverAdUnitId", "ovrelux-round-over");
  controller->gemRewardAdUnitId =
      Platform::Settings::GetString("gemRewardAdUnitId", "ovrelux-gem-reward");
  controller->dailyRewardAdUnitId =
      Platform::Settings::GetString("dailyRewardAdUnitId", "ovrelux-daily-reward");
  Platform::GameObject::DontDestroyOnLoad(object);
  // Inside a scene builder the component wakes after the builder returns.
  Instance = controller;
  return controller;
}

void _AdController::Awake() { Instance = this; }

void _AdController::Start() {
  roundOverAd = std::make_unique<RewardedAd>(roundOverAdUnitId);
  gemRewardAd = std::make_unique<RewardedAd>(gemRewardAdUnitId);
  dailyRewardAd = std::make_unique<RewardedAd>(dailyRewardAdUnitId);
  Platform::Ads::RequestConfiguration configuration;
  if (TestModeEnabled) {
    configuration.testDeviceIds = {"SIMULATOR", Upper(Platform::Device::UniqueIdentifier())};
  }
  Platform::Ads::MobileAds::SetRequestConfiguration(std::move(configuration));
  // The service may answer after this controller is destroyed, so the callback holds an ObjectRef
  // and does nothing when that yields null.
  Platform::ObjectRef<_AdController> self(this);
  Platform::Ads::MobileAds::Initialize([self] {
    if (_AdController* controller = self.get()) controller->OnInitialized();
  });
}

void _AdController::OnInitialized() {
  // The service delivers the notifications on the main thread, in the frame after
  // the ad was shown.
  subscriptions_[0] = dailyRewardAd->onUserEarnedReward.Subscribe([this] { GiveDailyGemReward(); });
  // The handlers capture this, so they must not outlive the controller; OnDestroy resets all six
  // subscriptions.
  subscriptions_[1] = gemRewardAd->onUserEarnedReward.Subscribe([this] { GiveGemReward(); });
  subscriptions_[2] = roundOverAd->onUserEarnedReward.Subscribe([] { GiveRoundOverReward(); });
  // A closed ad is requested again at once, so that the next offer has one ready.
  subscriptions_[3] = dailyRewardAd->onAdClosed.Subscribe([this] { LoadAd(*dailyRewardAd); });
  subscriptions_[4] = gemRewardAd->onAdClosed.Subscribe([this] { LoadAd(*gemRewardAd); });
  subscriptions_[5] = roundOverAd->onAdClosed.Subscribe([this] { LoadAd(*roundOverAd); });
  // The loads come after the subscriptions, so no notification from these ads can arrive before
  // its handler is in place.
  LoadAd(*dailyRewardAd);
  LoadAd(*roundOverAd);
  LoadAd(*gemRewardAd);
  isSetup = true;
}

void _AdController::Update() {
  if (!isSetup) return;
  Models::AdDataModel& data = AdData();
  if (_RoundController::roundInProgress) {
    // The rate is chosen anew each frame. With 300 s left, the offer takes 300 s of round time at
    // rate 1, but 200 s at 1.5 while the player has less than 1 gem.
    const float rate = GemController::CurrentGems() < 1 ? 1.5f : 1.0f;
    // The value has no floor: it keeps falling below 0 while the ad is not loaded, and the offer
    // then appears in the first frame the ad is ready.
    data.TimeForGemAd -= Platform::Time::unscaledDeltaTime() * rate;
  }
  // This check stands after the countdown, so a shell that is not loaded holds back only the
  // showing of the widgets, not the timer.
  if (!GameController::loaded) return;
  // An offer made in an earlier main scene is shown again by this scene's widgets.
  const bool offeredHere = inRoundAdRewardShown && offeredShell_.get() == GameController::Instance;
  // offeredHere stops the widgets from being activated again every frame while the offer stands.
  // With a new shell it is false, so the same offer is shown once more there.
  if (data.TimeForGemAd < 0 && IsGemAdRewardReady() && !offeredHere) {
    ShowGemWidgets(true);
    inRoundAdRewardShown = true;
    offeredShell_ = GameController::Instance;
  }
}

void _AdController::ShowGemWidgets(bool show) {
  GameController* shell = GameController::Instance;
  if (shell == nullptr) return;
  // The in-round and main menu widgets switch together, so taking the reward in one place also
  // removes the offer from the other. Either may be missing.
  for (UI::WatchGemReward* widget : {shell->GetInRoundGemReward(), shell->GetMainMenuGemReward()}) {
    if (widget != nullptr) widget->gameObject()->SetActive(show);
  }
}

bool _AdController::WatchGemRewardAd() {
  GiveGemReward();
  return true;
}

bool _AdController::WatchDailyGemAd() {
  GiveDailyGemReward();
  return true;
}

bool _AdController::WatchRoundOverAd() {
  GiveRoundOverReward();
  return true;
}

// Clearing the flag and the shell lets Update make a new offer once the restarted countdown, 300 s
// by default, has dropped below 0 again.
void _AdController::GiveGemReward() {
  GemController::AddToGems(kGemReward);
  ShowGemWidgets(false);
  AdData().TimeForGemAd = timeBetweenGemAdsInSeconds;
  inRoundAdRewardShown = false;
  offeredShell_.reset();
}

void _AdController::GiveDailyGemReward() {
  GemController::AddToGems(GemController::DailyGemReward);
  // The event is raised before the new due time is stored, so a handler that reads the due time
  // still sees the old one.
  _AdEvents::FireDailyRewardComplete();
  // The due time is compared with the daily clock, so it is set by that clock: the
  // device's clock set back cannot make the offer due again.
  Platform::DateTime now = Platform::DateTime::UtcNow();
  if (const auto* daily = _DailyAdRewardController::Instance;
      daily != nullptr && daily->HasServerTime()) {
    now = daily->currentTime;
  }
  // A reward taken at 18:00 on the clock chosen above is due again after 18:00 the next day, 86400
  // s later.
  AdData().NextTimeToShowDailyReward = now.AddSeconds(kSecondsPerDay);
}

void _AdController::GiveRoundOverReward() {
  // A last round that earned 200 credits adds 100 here.
  CreditsController::AddCredits(0.5 * CreditsController::GetCreditsEarnedLastRound());
}

// The ad pointers are null until Start has run, so the three readiness checks answer false before
// that.
bool _AdController::IsGemAdRewardReady() const { return gemRewardAd && gemRewardAd->IsLoaded(); }

bool _AdController::IsDailyGemRewardReady() const {
  return dailyRewardAd && dailyRewardAd->IsLoaded();
}

bool _AdController::IsRoundOverAdReady() const { return roundOverAd && roundOverAd->IsLoaded(); }

Platform::DateTime _AdController::GetNextTimeToShowDailyReward() const {
  return AdData().NextTimeToShowDailyReward;
}

void _AdController::LoadAd(RewardedAd& ad) {
  if (ad.IsLoaded()) return;
  Platform::Ads::AdRequest request;
  // Consent is read for each request, so a changed choice affects the next load and not an ad that
  // is already loaded.
  if (Platform::PlayerPrefs::GetInt(kConsentKey, 0) <= 0) request.extras.emplace("npa", "1");
  ad.LoadAd(std::move(request));
}

void _AdController::LoadRoundOverRewardAd() {
  if (roundOverAd) LoadAd(*roundOverAd);
}

void _AdController::LoadGemRewardAd() {
  if (gemRewardAd) LoadAd(*gemRewardAd);
}

void _AdController::LoadDailyGemRewardAd() {
  if (dailyRewardAd) LoadAd(*dailyRewardAd);
}

void _AdController::ShowAd(RewardedAd& ad) {
  if (ad.IsLoaded()) ad.Show();
}

// Callers should fetch the record again for each use and not keep the reference: savedGame can be
// replaced, and the fallback below is reset on every call.
Models::AdDataModel& _AdController::AdData() {
  auto& save = SaveGameController::savedGame;
  if (!save) {
    static Models::AdDataModel none;  // no live save: changes go nowhere
    none = {};
    return none;
  }
  if (!save->AdDataModel) save->AdDataModel = std::make_shared<Models::AdDataModel>();
  return *save->AdDataModel;
}

void _AdController::OnDestroy() {
  for (auto& subscription : subscriptions_) subscription.Reset();
  // Only the current holder clears Instance, so destroying an older controller cannot wipe out a
  // newer one.
  if (Instance == this) Instance = nullptr;
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Ads
