/*
 * Drives the main menu as a player sees it: a test prepares the save, the settings or the random
 * seed, loads the main scene, taps widgets by their path and reads back the texts, states and
 * saved values. What the menu must show on opening is prepared before LoadMainScene, since loading
 * fills the texts. Rounds are started and ended through UIController::Instance, which hides the
 * menu and brings it back. The hint parser is checked apart from this, on plain strings without a
 * scene.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "game/MainSceneFixture.h"
#include "platform/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UI.h"
#include "progression/menu/FooterButton.h"
#include "progression/menu/HintsContent.h"
#include "progression/menu/UIController.h"
#include "round/CreditsController.h"
#include "round/PlutoniumRodsController.h"

namespace GameTests {
namespace {

using Core::EventsController;
using Progression::FooterButton;
using Progression::HintsContent;
using Progression::HintsContentError;
using Progression::UIController;
using Round::CreditsController;
using Round::PlutoniumRodsController;

constexpr const char* kLanding = "MainMenu/Pages/Landing";
constexpr const char* kPrevious = "MainMenu/Pages/Landing/Tier/PreviousTier";
constexpr const char* kNext = "MainMenu/Pages/Landing/Tier/NextTier";
constexpr const char* kTierText = "MainMenu/Pages/Landing/Tier/TierText";
constexpr const char* kLongest = "MainMenu/Pages/Landing/Statistics/Longest/Value";
constexpr const char* kHint = "MainMenu/Pages/Landing/Hint/Text";

class MainMenuTest : public MainSceneTest {
 protected:
  // Counts instead of naming the open page, so that expecting 1 catches both a page left open
  // under another and a switch that leaves none.
  static int ActivePages() {
    int active = 0;
    for (const char* page : {"Landing", "Upgrades", "Research", "Managers"}) {
      active += Active(std::string("MainMenu/Pages/") + page) ? 1 : 0;
    }
    return active;
  }
  // The scene must be loaded and the tab must exist in the footer, because the component found is
  // used directly.
  static bool Selected(const char* tab) {
    return Get<FooterButton>(std::string("MainMenu/Footer/") + tab)->IsSelected();
  }
};

TEST_F(MainMenuTest, TheSceneOpensOnTheLandingPageWithItsTabSelected) {
  LoadMainScene();
  EXPECT_TRUE(Active("MainMenu"));
  EXPECT_FALSE(Active("RoundView"));
  EXPECT_TRUE(Active(kLanding));
  EXPECT_EQ(ActivePages(), 1);
  EXPECT_TRUE(Selected("Landing"));
  EXPECT_FALSE(Selected("Upgrades"));
  EXPECT_EQ(Text(kTierText), "Tier: 0");
  EXPECT_EQ(RichText("MainMenu/Header/Gems"), "<sprite=0> 100");
}

TEST_F(MainMenuTest, TabsOpenTheirPageAndTakeTheSelectedLook) {
  LoadMainScene();
  // Landing comes last on purpose: it is already open at the start, so its tap would switch
  // nothing as the first one, and the scale check below needs it selected.
  for (const char* tab : {"Research", "Upgrades", "Managers", "Landing"}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(Tap(std::string("MainMenu/Footer/") + tab));
    EXPECT_TRUE(Active(std::string("MainMenu/Pages/") + tab));
    EXPECT_EQ(ActivePages(), 1);
    for (const char* other : {"Landing", "Upgrades", "Research", "Managers"}) {
      EXPECT_EQ(Selected(other), std::string(other) == tab) << other;
    }
  }
  // The tween has ended: the selected tab stands at 1.1, the others at 1.
  Frames(8);
  Platform::GameObject* landing = Platform::UI::Find("MainMenu/Footer/Landing");
  Platform::GameObject* research = Platform::UI::Find("MainMenu/Footer/Research");
  EXPECT_EQ(landing->transform()->localScale.x, 1.1f);
  // Research was selected first and lost the look afterwards, so exactly 1 shows that a tab
  // shrinks back, not just that it never grew.
  EXPECT_EQ(research->transform()->localScale.x, 1.0f);
}

TEST_F(MainMenuTest, TierButtonsFollowTheSelectedAndHighestTier) {
  SaveGameController::savedGame->HighestTier = 3;
  SaveGameController::savedGame->CurrentTierSelected = 3;
  // Only tier 2 gets a time, so the value shown tells which tier's statistics are read: 75 seconds
  // appear as 1m:15s at tier 2, and tier 3 shows 0.000s.
  SaveGameController::GetStatsModel(2)->LongestTimePlayed = 75;
  LoadMainScene();
  EXPECT_EQ(Text(kTierText), "Tier: 3");
  EXPECT_TRUE(Interactable(kPrevious));
  // Selected tier 3 equals the highest tier 3, so there is nothing to go on to; stepping back to 2
  // enables the button again.
  EXPECT_FALSE(Interactable(kNext));

  ASSERT_TRUE(Tap(kPrevious));
  EXPECT_EQ(SaveGameController::GetCurrentTierSelected(), 2);
  EXPECT_EQ(Text(kTierText), "Tier: 2");
  EXPECT_EQ(Text(kLongest), "1m:15s");
  EXPECT_TRUE(Interactable(kNext));

  ASSERT_TRUE(Tap(kNext));
  EXPECT_EQ(SaveGameController::GetCurrentTierSelected(), 3);
  EXPECT_EQ(Text(kTierText), "Tier: 3");
  EXPECT_EQ(Text(kLongest), "0.000s");
  EXPECT_FALSE(Interactable(kNext));
  // A tap on a disabled button changes nothing.
  ASSERT_TRUE(Tap(kNext));
  // Tap reports success even on a disabled button, so only the unchanged tier proves that nothing
  // reacted.
  EXPECT_EQ(SaveGameController::GetCurrentTierSelected(), 3);
}

TEST_F(MainMenuTest, AtTierZeroWithNothingUnlockedBothTierButtonsAreDisabled) {
  LoadMainScene();
  EXPECT_FALSE(Interactable(kPrevious));
  EXPECT_FALSE(Interactable(kNext));
  EXPECT_EQ(Text("MainMenu/Pages/Landing/Tier/NextTierText"), "Next tier at 10m:0s longest time");
}

TEST_F(MainMenuTest, TheHintStaysAcrossPageSwitchesAndAReloadDrawsAgain) {
  const std::vector<std::string> hints = HintsContent::Load();
  // The count is tied to the 36 in the draw further down. When hints are added or removed, change
  // both and check that the seed still gives two different lines.
  ASSERT_EQ(hints.size(), 36u);
  // Seed 7's first two draws pick different lines; the reload makes the second.
  Platform::Random::InitState(7);
  LoadMainScene();
  const std::string first = Text(kHint);
  EXPECT_NE(std::find(hints.begin(), hints.end(), first), hints.end());
  ASSERT_TRUE(Tap("MainMenu/Footer/Research"));
  ASSERT_TRUE(Tap("MainMenu/Footer/Landing"));
  EXPECT_EQ(Text(kHint), first);

  // A round hides the whole menu, which goes further than a page switch, and still must not draw a
  // new hint.
  UIController::Instance->StartRound();
  UIController::Instance->EndRound();
  EXPECT_EQ(Text(kHint), first);

  // Seeding again returns to the start of the sequence whatever was drawn since; the discarded
  // draw then uses up the first pick, so the load gets the second.
  Platform::Random::InitState(7);
  Platform::Random::Range(0, 36);
  LoadMainScene();
  EXPECT_NE(Text(kHint), first);
}

TEST_F(MainMenuTest, TheHeaderFollowsCreditsGemsAndElectricityWhileShown) {
  SaveGameController::savedGame->Credits = 250;
  SaveGameController::savedGame->Electricity = 3;
  LoadMainScene();
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "<sprite=5> 250");
  EXPECT_EQ(RichText("MainMenu/Header/Electricity"), "<sprite=16>: 3");

  // Credits and electricity change through their controllers, which must make the header refresh
  // by themselves: 250 - 50 gives 200. The gems below are written straight into the save, so the
  // test fires their event by hand.
  ASSERT_TRUE(CreditsController::TakeCredits(50));
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "<sprite=5> 200");
  ASSERT_TRUE(PlutoniumRodsController::Instance->TakeElectricity(1));
  EXPECT_EQ(RichText("MainMenu/Header/Electricity"), "<sprite=16>: 2");
  SaveGameController::savedGame->Gems = 7;
  EventsController::FireGemsChanged();
  EXPECT_EQ(RichText("MainMenu/Header/Gems"), "<sprite=0> 7");

  // Hidden (a round runs): credits and electricity blank, the gems kept, no refresh.
  UIController::Instance->StartRound();
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "");
  EXPECT_EQ(RichText("MainMenu/Header/Electricity"), "");
  EXPECT_EQ(RichText("MainMenu/Header/Gems"), "<sprite=0> 7");
  CreditsController::AddCredits(1);
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "");
  UIController::Instance->EndRound();
  // 200 + 1: the credit added while the header was blank was counted, and showing the menu again
  // reads the current value.
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "<sprite=5> 201");
}

TEST_F(MainMenuTest, ComingBackFromARoundShowsTheLandingPageWithItsTab) {
  LoadMainScene();
  // Leaves from another tab, since starting on Landing would pass even if the return reset
  // nothing.
  ASSERT_TRUE(Tap("MainMenu/Footer/Managers"));
  UIController::Instance->StartRound();
  EXPECT_TRUE(Active("RoundView"));
  EXPECT_FALSE(Active("MainMenu"));
  UIController::Instance->EndRound();
  EXPECT_TRUE(Active(kLanding));
  EXPECT_EQ(ActivePages(), 1);
  EXPECT_TRUE(Selected("Landing"));
  EXPECT_FALSE(Selected("Managers"));
}

TEST_F(MainMenuTest, DeveloperButtonsAddATrillionWhenTheContentShowsThem) {
  LoadMainScene();
  EXPECT_FALSE(Active("MainMenu/Pages/Landing/AddCredits"));
  EXPECT_FALSE(Active("MainMenu/Pages/Landing/AddGems"));

  Platform::Settings::Set("developerButtons", true);
  // The scene is registered anew after the setting changes and before it loads again; the first
  // load has shown the buttons hidden without the setting.
  RegisterMainScene();
  LoadMainScene();
  int creditEvents = 0;
  int gemEvents = 0;
  // The subscriptions are declared after the counters that their callbacks write to, so they are
  // destroyed first.
  auto onCredits = EventsController::CreditsChanged.Subscribe([&] { ++creditEvents; });
  auto onGems = EventsController::GemsChanged.Subscribe([&] { ++gemEvents; });
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/AddCredits"));
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/AddGems"));
  EXPECT_EQ(SaveGameController::GetCredits(), 1e12);
  // The save starts with 100 gems, which the button adds to rather than replaces.
  EXPECT_EQ(SaveGameController::GetGems(), 1e12 + 100);
  EXPECT_EQ(creditEvents, 1);
  EXPECT_EQ(gemEvents, 1);
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "<sprite=5> 1T");
}

TEST_F(MainMenuTest, TheTutorialOpensAsAPopUpAndCloses) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/TutorialButton"));
  ASSERT_TRUE(Active("safeArea/TempBetaTutorial"));
  // Modal: the start button behind it does not react.
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  // The tap itself counts as done, so the menu still showing is the proof that no round started.
  EXPECT_TRUE(Active("MainMenu"));
  ASSERT_TRUE(Tap("safeArea/TempBetaTutorial/Panel/Close"));
  EXPECT_FALSE(Active("safeArea/TempBetaTutorial"));
  // Closing must hand the pop-up back to the pool, not merely hide it; any other object still
  // spawned would fail this too.
  EXPECT_EQ(Platform::ObjectPool::spawnedCount(), 0u);
}

TEST(HintsContentTest, BadFilesNameTheEntry) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Indexes in the messages count from zero, so the bad second entry of ["a", 3] is reported as
  // hints[1].
  const Case cases[] = {
      {"[", "hints.json: not valid JSON at byte"},
      {R"({"hints": ["a"], "hints": ["b"]})",
       "hints.json: the member \"hints\" appears twice in one object"},
      {"{}", "hints.json: hints: missing"},
      {R"({"hints": "one"})", "hints.json: hints: expected a list of texts"},
      {R"({"hints": []})", "hints.json: hints: needs at least one hint"},
      {R"({"hints": ["a", 3]})", "hints.json: hints[1]: expected a text"},
      {R"({"hints": ["a", "  "]})", "hints.json: hints[1]: is empty"},
      {R"({"hints": ["a"], "tips": []})", "hints.json: tips: unknown entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      HintsContent::Parse(c.text);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const HintsContentError& e) {
      // Compares only the beginning, as long as the expected text, because the JSON error goes on
      // with a byte position. A message that is too short still fails.
      EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(c.error)), c.error);
    }
  }
}

}  // namespace
}  // namespace GameTests
