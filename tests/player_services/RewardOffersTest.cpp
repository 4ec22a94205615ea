#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/enums/InGameAdType.h"
#include "core/models/AdDataModel.h"
#include "core/text/GameTextController.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "player_services/PlayerServicesFixture.h"
#include "player_services/ads/AdController.h"
#include "player_services/ads/AdDataSO.h"
#include "player_services/ads/AdTextController.h"
#include "player_services/ads/DailyAdRewardController.h"
#include "round/CreditsController.h"
#include "round/RoundController.h"
#include "round/panels/RoundPanels.h"

namespace PlayerServicesTests {
namespace {

using Core::AdDataModel;
using Core::GameTextController;
using PlayerServices::AdController;
using PlayerServices::AdDataSO;
using PlayerServices::AdTextController;
using PlayerServices::DailyAdRewardController;
using Round::CreditsController;
using Round::RoundController;

constexpr const char* kMenuOffer = "Landing/GemReward";
constexpr const char* kRoundOffer = "RoundView/GemReward";
constexpr const char* kDailyOffer = "Landing/DailyGemReward";
constexpr int kFramesPerSecond = 64;

class RewardOffersTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    Platform::Settings::Set("adsLoadDelay", 1.0);
    // As a first start leaves them.
    SaveGameController::savedGame->AdDataModel->TimeForGemAd = 120;
    SaveGameController::savedGame->Gems = 10;
  }

  // Starts the scene and waits until the ads service is set up and the gem ad loaded.
  void Start() {
    LoadMainScene();
    ASSERT_TRUE(FramesUntil([] {
      return AdController::Instance != nullptr && AdController::Instance->isSetup &&
             AdController::Instance->IsGemAdRewardReady();
    }));
  }

  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond)); }
  static bool Offered() { return Active(kMenuOffer) && Active(kRoundOffer); }
  static bool Hidden() { return !Active(kMenuOffer) && !Active(kRoundOffer); }
  static AdDataModel& Data() { return *SaveGameController::savedGame->AdDataModel; }
};

// The countdown runs on round time only (paused rounds too), 1.5 times as fast below
// 1 gem; the widgets show once it is below 0, and taking the offer starts it again.
TEST_F(RewardOffersTest, TheTimedGemOfferComesAfterItsRoundTime) {
  Start();
  for (const double gems : {10.0, 0.0}) {
    SCOPED_TRACE(gems);
    Data().TimeForGemAd = 120;
    SaveGameController::savedGame->Gems = gems;
    const double first = gems >= 1 ? 120 : 80;
    const double next = gems >= 1 ? 300 : 200;

    RoundController::roundInProgress = false;
    Seconds(200);
    EXPECT_EQ(Data().TimeForGemAd, 120.0f) << "time outside rounds does not count";
    EXPECT_TRUE(Hidden());

    RoundController::roundInProgress = true;
    Seconds(first / 2);
    Platform::Time::SetTimeScale(0);  // the settings panel pauses the round
    Seconds(first / 2 - 0.5);
    EXPECT_TRUE(Hidden());
    Seconds(1);
    EXPECT_TRUE(Offered());
    Platform::Time::SetTimeScale(1);

    ASSERT_TRUE(Tap(std::string(kRoundOffer) + "/Button"));
    EXPECT_EQ(SaveGameController::savedGame->Gems, gems + 5);
    EXPECT_TRUE(Hidden());
    // 300 s, less the round time of the frame that delivered the tap.
    EXPECT_EQ(Data().TimeForGemAd, 300.0f - 1.0f / kFramesPerSecond);
    EXPECT_FALSE(AdController::Instance->inRoundAdRewardShown);

    SaveGameController::savedGame->Gems = gems;
    Seconds(next - 0.5);
    EXPECT_TRUE(Hidden());
    Seconds(1);
    EXPECT_TRUE(Offered());
    ASSERT_TRUE(Tap(std::string(kMenuOffer) + "/Button"));
    EXPECT_TRUE(Hidden());
  }
}

TEST_F(RewardOffersTest, NoTimedOfferWhileTheAdIsNotLoaded) {
  Platform::Settings::Set("adsLoadDelay", 1e6);
  LoadMainScene();
  RoundController::roundInProgress = true;
  Seconds(200);
  ASSERT_NE(AdController::Instance, nullptr);
  EXPECT_TRUE(AdController::Instance->isSetup);
  EXPECT_LT(Data().TimeForGemAd, 0.0f);
  EXPECT_TRUE(Hidden());
}

// An offer not taken is shown again by the next main scene's widgets, and the timers
// always go to the live record (here one made by a full reset).
TEST_F(RewardOffersTest, AnOfferOutlivesASceneReloadAndTheLiveRecordKeepsTheTimers) {
  Start();
  RoundController::roundInProgress = true;
  Seconds(121);
  ASSERT_TRUE(Offered());
  RoundController::roundInProgress = false;
  LoadMainScene();
  Frames(2);
  EXPECT_TRUE(Offered());

  SaveGameController::savedGame = std::make_shared<Core::SaveFileModel>();
  ASSERT_TRUE(Tap(std::string(kMenuOffer) + "/Button"));
  EXPECT_EQ(Data().TimeForGemAd, 300.0f);
  EXPECT_EQ(SaveGameController::savedGame->Gems, 100 + 5);
}

// Without the backend's time the daily clock is unknown: no daily offer, however
// long the scene runs and however old the due time.
TEST_F(RewardOffersTest, NoDailyOfferWithoutTheServerTime) {
  Data().NextTimeToShowDailyReward = Platform::DateTime::MinValue();
  Start();
  Seconds(250);
  ASSERT_NE(DailyAdRewardController::Instance, nullptr);
  EXPECT_FALSE(DailyAdRewardController::Instance->HasServerTime());
  EXPECT_FALSE(Active(kDailyOffer));
}

// The round-over panel grants half the round's credits and shows 1.5 times them.
TEST_F(RewardOffersTest, TheRoundOverBonusIsHalfTheRoundsCredits) {
  LoadMainScene();
  SaveGameController::savedGame->Credits = 250;
  CreditsController::creditGrowthLastRound = 1000;
  ASSERT_NE(Core::SpawnPopUp(Round::RoundOverTemplate()), nullptr);
  Frames(1);
  EXPECT_EQ(SaveGameController::savedGame->Credits, 250 + 500);
  const std::string shown = GameTextController::GetCreditsEarnedThisRound(1500);
  EXPECT_EQ(Platform::UI::Find("safeArea/RoundOver/Panel/CreditsEarned")
                ->GetComponentInChildren<Platform::Label>(true)
                ->text(),
            shown);
}

// The offers' texts take their numbers as abbreviated number texts, each text its
// own; the ads' content record and the ad kinds have their stored shapes.
TEST(AdTextControllerTest, TheOfferTextsWriteTheirNumbersAsNumberTexts) {
  const struct {
    float gems;
    const char* text;
  } gems[] = {{5.0f, "Get 5 gems!"},
              {25.0f, "Get 25 gems!"},
              {2.5f, "Get 2.5 gems!"},
              {0.25f, "Get .25 gems!"},
              {1500.0f, "Get 1.5K gems!"}};
  for (const auto& c : gems) EXPECT_EQ(AdTextController::GetGemsText(c.gems), c.text) << c.gems;
  const struct {
    std::int32_t minutes;
    const char* text;
  } minutes[] = {{30, "Warp 30 minutes in time!"},
                 {1, "Warp 1 minutes in time!"},
                 {2500000, "Warp 2.5M minutes in time!"}};
  for (const auto& c : minutes) {
    EXPECT_EQ(AdTextController::GetFastForwardText(c.minutes), c.text) << c.minutes;
  }
  EXPECT_EQ(AdTextController::GetWatchAdText(), "Watch Ad");
  // Each text is its own: the next call does not change it.
  const std::string five = AdTextController::GetGemsText(5.0f);
  EXPECT_EQ(AdTextController::GetWatchAdText(), "Watch Ad");
  EXPECT_EQ(five, "Get 5 gems!");

  using Core::InGameAdType;
  EXPECT_EQ(static_cast<std::int32_t>(InGameAdType::NONE), 0);
  EXPECT_EQ(static_cast<std::int32_t>(InGameAdType::GemReward), 1);
  static_assert(std::is_same_v<decltype(AdController::adDataSO), AdDataSO>);
  static_assert(std::is_same_v<decltype(AdDataSO::TimeBetweenRandomAds), float>);
  static_assert(std::is_same_v<decltype(AdDataSO::GemPerAd), std::int32_t>);
}

}  // namespace
}  // namespace PlayerServicesTests
