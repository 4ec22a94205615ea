/*
 * Tests the round-over and tier-promotion panels inside the loaded main scene. Most tests start a
 * round, set the saved numbers that a round's end would leave, spawn a panel from the object pool
 * under the safe area, then tap controls by their path and run frames. Spawning the round-over
 * panel already has effects: it grants the credit bonus and, with auto play on, spends
 * electricity, so the save must be prepared first. A closed panel goes back to the pool, which is
 * why the tests ask the pool whether it is still spawned.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "game/MainSceneFixture.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "progression/menu/FooterButton.h"
#include "progression/menu/UIController.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/RoundController.h"
#include "round/panels/RoundOverPrefab.h"
#include "round/panels/RoundPanels.h"

namespace GameTests {
namespace {

using Core::EventsController;
using Core::GameController;
using Progression::FooterButton;
using Progression::UIController;
using Round::CreditsController;
using Round::MoneyController;
using Round::RoundController;
using Round::RoundOverPrefab;
using Round::RoundOverTemplate;
using Round::TierPromotionTemplate;

constexpr const char* kPanel = "safeArea/RoundOver";
constexpr const char* kToggle = "safeArea/RoundOver/Panel/AutoPlay/Toggle";
constexpr const char* kCountdown = "safeArea/RoundOver/Panel/AutoStartCountdown";

class RoundPanelsTest : public MainSceneTest {
 protected:
  // The main scene in a round, as a round's end finds it.
  void InARound() {
    LoadMainScene();
    // Starting through the menu's controller also switches the scene to the round view, which the
    // Home and Retry tests compare against.
    UIController::Instance->StartRound();
  }
  // What the round's end does after its resets.
  static RoundOverPrefab* ShowRoundOver() {
    return Platform::ObjectPool::Spawn<RoundOverPrefab>(RoundOverTemplate(),
                                                        GameController::Instance->safeArea);
  }
  static void ShowTierPromotion() {
    Platform::ObjectPool::Spawn(TierPromotionTemplate(), GameController::Instance->safeArea);
  }
  static bool ToggleOn() { return Get<Platform::Toggle>(kToggle)->isOn(); }
};

TEST_F(RoundPanelsTest, ShowsTheTimeSurvivedAndGrantsTheBonusOnce) {
  InARound();
  // 83.5 s is one minute and 23.5 seconds; the text drops the half second.
  SaveGameController::GetStatsModel()->LastTimePlayed = 83.5f;
  CreditsController::creditGrowthLastRound = 1000;
  // Both numbers are 1000 and the bonus adds 500, so the panel shows 1.5E03 and the balance
  // becomes 1500.
  SaveGameController::savedGame->Credits = 1000;
  int creditEvents = 0;
  auto onCredits = EventsController::CreditsChanged.Subscribe([&] { ++creditEvents; });

  ShowRoundOver();
  EXPECT_EQ(Text("safeArea/RoundOver/Panel/TimeSurvived"), "Last time played: 1m:23s");
  EXPECT_EQ(RichText("safeArea/RoundOver/Panel/CreditsEarned"), "<sprite=5> 1.5E03 ");
  EXPECT_EQ(SaveGameController::GetCredits(), 1500);
  EXPECT_EQ(creditEvents, 1);
  // The bonus came with the panel, without a tap. The button is therefore disabled, and the frames
  // that follow must not pay again.
  EXPECT_FALSE(Interactable("safeArea/RoundOver/Panel/CreditBonus"));
  Frames(3);
  EXPECT_EQ(SaveGameController::GetCredits(), 1500);
}

TEST_F(RoundPanelsTest, HomeReturnsToTheLandingPageAndHidingEmptiesThePanel) {
  InARound();
  RoundOverPrefab* panel = ShowRoundOver();
  ASSERT_TRUE(Tap("safeArea/RoundOver/Panel/Home"));
  EXPECT_FALSE(Active("RoundView"));
  EXPECT_TRUE(Active("MainMenu/Pages/Landing"));
  EXPECT_TRUE(Get<FooterButton>("MainMenu/Footer/Landing")->IsSelected());
  EXPECT_FALSE(Platform::ObjectPool::IsSpawned(panel->gameObject()));
  // The pooled object outlives its despawn, so its texts can still be read through the old
  // pointer. They are emptied so that the next spawn does not start with old numbers.
  EXPECT_EQ(panel->timeSurvivedText->text(), "");
  EXPECT_EQ(panel->creditsEarnedText->text(), "");
}

TEST_F(RoundPanelsTest, RetryClosesThePanelAndRunsTheNextRound) {
  InARound();
  RoundOverPrefab* panel = ShowRoundOver();
  ASSERT_TRUE(Tap("safeArea/RoundOver/Panel/Retry"));
  EXPECT_FALSE(Platform::ObjectPool::IsSpawned(panel->gameObject()));
  EXPECT_TRUE(Active("RoundView"));
  // Unlike Home, Retry leaves the menu hidden and stays in the round view.
  EXPECT_FALSE(Active("MainMenu"));
  EXPECT_TRUE(RoundController::roundInProgress);
}

TEST_F(RoundPanelsTest, AutoPlayNeedsOneBankedElectricityPerRestart) {
  struct Case {
    double electricity;
    bool savedFlag;
    bool flagAfter;
    bool toggleAfter;
    double electricityAfter;
    float countdown;
  };
  // A restart needs both the saved flag and at least 1 electricity. With 1 banked and the flag on,
  // the balance goes to 0 and 5 s start to run; 0.99 is too little, so nothing is spent and the
  // flag itself is cleared. With the flag off, nothing is spent however much is banked.
  const Case cases[] = {
      {0, false, false, false, 0, 0},      {0, true, false, false, 0, 0},
      {0.99, true, false, false, 0.99, 0}, {1, false, false, false, 1, 0},
      {1, true, true, true, 0, 5},         {2, true, true, true, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.electricity << " banked, flag " << c.savedFlag);
    InARound();
    SaveGameController::savedGame->Electricity = c.electricity;
    SaveGameController::SetAutoPlay(c.savedFlag);
    int toggleEvents = 0;
    RoundOverPrefab* panel = ShowRoundOver();
    auto onToggle = panel->autoPlay->onValueChanged.Subscribe([&](bool) { ++toggleEvents; });
    EXPECT_EQ(SaveGameController::GetAutoPlay(), c.flagAfter);
    EXPECT_EQ(ToggleOn(), c.toggleAfter);
    EXPECT_EQ(SaveGameController::GetElectricity(), c.electricityAfter);
    EXPECT_EQ(panel->autoStartTime, c.countdown);
    EXPECT_EQ(toggleEvents, 0);
    // Handed back here so that the panel is not left spawned when the next case loads the scene.
    Platform::ObjectPool::Despawn(panel->gameObject());
  }
}

TEST_F(RoundPanelsTest, TheAutomaticRestartComesAfterFiveSecondsOfUnscaledTime) {
  InARound();
  SaveGameController::savedGame->Electricity = 3;
  SaveGameController::SetAutoPlay(true);
  RoundOverPrefab* panel = ShowRoundOver();
  // At a quarter of the speed, a countdown in scaled time would have lost only 1.25 s after the
  // 320 frames run below.
  Platform::Time::SetTimeScale(0.25f);
  Frames(1);
  // One frame takes off 1/64 s: 5 - 0.015625 = 4.984, shown with two decimals.
  EXPECT_EQ(Text(kCountdown), "Starting in : 4.98");
  Frames(318);
  ASSERT_TRUE(Platform::ObjectPool::IsSpawned(panel->gameObject()));
  // After 319 frames 1/64 s is left, 0.0156, shown rounded and without a leading zero. Frame 320
  // ends the countdown.
  EXPECT_EQ(Text(kCountdown), "Starting in : .02");
  Frames(1);
  EXPECT_FALSE(Platform::ObjectPool::IsSpawned(panel->gameObject()));
  EXPECT_EQ(panel->autoStartCooldown->text(), "");
  EXPECT_TRUE(Active("RoundView"));
  // The one electricity was spent when the panel appeared; the restart itself takes no more.
  EXPECT_EQ(SaveGameController::GetElectricity(), 2);
  // The time scale is global, so it is put back for whatever runs next.
  Platform::Time::SetTimeScale(1);
}

TEST_F(RoundPanelsTest, TurningTheSwitchOffStopsTheCountdownWithoutARefund) {
  InARound();
  SaveGameController::savedGame->Electricity = 2;
  SaveGameController::SetAutoPlay(true);
  RoundOverPrefab* panel = ShowRoundOver();
  // One second into the countdown, so 4 s are left when the switch goes off.
  Frames(64);
  ASSERT_TRUE(Tap(kToggle));
  EXPECT_FALSE(ToggleOn());
  EXPECT_FALSE(SaveGameController::GetAutoPlay());
  EXPECT_EQ(panel->autoStartTime, 0);
  EXPECT_EQ(Text(kCountdown), "");
  // The panel took 1 of the 2 when it appeared, and switching off does not give it back.
  EXPECT_EQ(SaveGameController::GetElectricity(), 1);
  // Longer than the 4 s that were left: a countdown still running would have closed the panel by
  // now.
  Frames(64 * 5);
  EXPECT_TRUE(Platform::ObjectPool::IsSpawned(panel->gameObject()));

  // On again: one more electricity and a fresh 5 s.
  ASSERT_TRUE(Tap(kToggle));
  EXPECT_TRUE(ToggleOn());
  EXPECT_TRUE(SaveGameController::GetAutoPlay());
  EXPECT_EQ(SaveGameController::GetElectricity(), 0);
  // The frame that delivered the tap already counted once.
  EXPECT_EQ(panel->autoStartTime, 5.0f - 1.0f / 64);
  // With nothing left, the switch will not stay on.
  ASSERT_TRUE(Tap(kToggle));
  // The tap before this one switched auto play off. This one asks for it again with 0 electricity
  // banked, so the switch and the saved flag both fall back to off.
  ASSERT_TRUE(Tap(kToggle));
  EXPECT_FALSE(ToggleOn());
  EXPECT_FALSE(SaveGameController::GetAutoPlay());
}

TEST_F(RoundPanelsTest, ThePanelIsModal) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  // Here the round's own end opens the panel, not the helper.
  RoundController::Instance->EndRound();
  ASSERT_TRUE(Active(kPanel));
  // Enough money for the upgrades behind the panel, so an unchanged balance means that the taps
  // did not reach them and not that they were unaffordable.
  MoneyController::CurrentMoney = 1e6;
  const float speed = SaveGameController::GetSpeedUpTime();
  int reached = 0;
  auto onSettings =
      Get<Platform::Button>("RoundView/Header/Settings")->onClick.Subscribe([&] { ++reached; });
  // The opener is replaced by a counter, so a tap that got through to an Info button would show in
  // `reached`.
  Progression::UpgradeExplanationOpener::SetOpener(
      [&](const Platform::Prefab&, Calculators::UpgradeType, bool) {
        ++reached;
        return true;
      });
  // The round view's controls behind the panel, and beside it (the header's settings,
  // the bottom row of upgrades): none of them reacts.
  for (const char* behind :
       {"RoundView/Footer/List/Health/Buy", "RoundView/Footer/List/CriticalChance/Buy",
        "RoundView/Footer/List/CriticalChance/Info", "RoundView/Header/Settings",
        "RoundView/Powerups/Revive", "RoundView/TimeBoost/Plus"}) {
    SCOPED_TRACE(behind);
    // The tap itself succeeds even though the control behind does not react, so the proof lies in
    // the unchanged values below.
    ASSERT_TRUE(Tap(behind));
  }
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(MoneyController::CurrentMoney, 1e6);
  // Revive costs 3 gems, so a tap that reached it could not leave 100.
  EXPECT_EQ(SaveGameController::GetGems(), 100);
  EXPECT_EQ(SaveGameController::GetSpeedUpTime(), speed);
  EXPECT_TRUE(Active(kPanel));
}

TEST_F(RoundPanelsTest, ThePromotionShowsTheNewTierAndStaysUntilCollected) {
  InARound();
  // The panel names the highest tier as already raised by the round's end, and shows the 50 gems
  // that reaching tier 1 pays.
  SaveGameController::savedGame->HighestTier = 1;
  SaveGameController::savedGame->Electricity = 1;
  SaveGameController::SetAutoPlay(true);
  RoundOverPrefab* roundOver = ShowRoundOver();
  ShowTierPromotion();
  EXPECT_EQ(Text("safeArea/TierPromotion/Panel/Tier"), "Tier 1 unlocked!");
  EXPECT_EQ(RichText("safeArea/TierPromotion/Panel/Reward"), "<sprite=0> Earned: 50");

  // 320 frames let the automatic restart close the round-over panel. The promotion has no part in
  // that countdown and waits for its own button.
  Frames(5 * 64);
  EXPECT_FALSE(Platform::ObjectPool::IsSpawned(roundOver->gameObject()));
  ASSERT_TRUE(Active("safeArea/TierPromotion"));
  ASSERT_TRUE(Tap("safeArea/TierPromotion/Panel/Collect"));
  EXPECT_FALSE(Active("safeArea/TierPromotion"));
  EXPECT_EQ(SaveGameController::GetGems(), 100);  // paid at the round's end, not here
}

}  // namespace
}  // namespace GameTests
