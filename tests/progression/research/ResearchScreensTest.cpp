#include <gtest/gtest.h>

#include <string>

#include "ResearchTestSupport.h"
#include "platform/ui/Slider.h"
#include "progression/research/ActiveResearchPrefab.h"

namespace GameTests {
namespace {

using Progression::ActiveResearchPrefab;

constexpr const char* kRows = "MainMenu/Pages/Research/ResearchList/Content/";
constexpr const char* kChoices = "safeArea/SelectResearch/Panel/List/Content/";

std::string Row(int slot, const std::string& child = "") {
  return kRows + ("Slot" + std::to_string(slot)) + (child.empty() ? "" : "/" + child);
}
std::string Choice(const char* line, const std::string& child = "") {
  return kChoices + std::string(line) + (child.empty() ? "" : "/" + child);
}

class ResearchScreensTest : public ResearchSceneTest {
 protected:
  void OpenPage() {
    LoadMainScene();
    ASSERT_TRUE(Tap("MainMenu/Footer/Research"));
  }
  static bool Free(int slot) { return Active(Row(slot, "Free")) && !Active(Row(slot, "Running")); }
  static bool Running(int slot) {
    return Active(Row(slot, "Running")) && !Active(Row(slot, "Free"));
  }
};

// One row per slot, then the buy-slot row with the next price while fewer than eight.
TEST_F(ResearchScreensTest, ThePageListsTheSlotsAndSellsTheNextUpToEight) {
  struct Case {
    int slots;
    const char* price;
  };
  for (const Case c : {Case{1, "<sprite=0> 50"}, Case{7, "<sprite=0> 2.45K"}, Case{8, nullptr}}) {
    SCOPED_TRACE(c.slots);
    auto& slots = SaveGameController::GetResearch()->ResearchLineItemProgress;
    slots.resize(1);
    AddSlots(c.slots - 1);
    OpenPage();
    for (int i = 0; i < c.slots; ++i) EXPECT_TRUE(Free(i)) << i;
    EXPECT_FALSE(Active(Row(c.slots)));
    if (c.price) {
      EXPECT_EQ(RichText(kRows + std::string("BuySlot/Buy/Cost")), c.price);
    } else {
      EXPECT_FALSE(Active(kRows + std::string("BuySlot")));
    }
  }
}

// A free row opens the choice; a start fills that slot, closes the pop-up and turns
// the row into a running one.
TEST_F(ResearchScreensTest, ChoosingAResearchStartsItInTheSlotOfTheRow) {
  SaveGameController::savedGame->Credits = 100;
  AddSlots(1);
  OpenPage();
  ASSERT_TRUE(Tap(Row(1, "Free/Select")));
  ASSERT_TRUE(Active("safeArea/SelectResearch"));
  EXPECT_EQ(Text(Choice("Health", "Name")), "Health");
  EXPECT_EQ(RichText(Choice("Health", "Start/Cost")), "<sprite=5> 6 ");
  EXPECT_EQ(Text(Choice("TimeSpeed", "Time")), "30s");
  EXPECT_TRUE(Interactable(Choice("Health", "Start")));
  EXPECT_FALSE(Interactable(Choice("TimeSpeed", "Start")));  // paid with electricity

  ASSERT_TRUE(Tap(Choice("Health", "Start")));
  EXPECT_FALSE(Active("safeArea/SelectResearch"));
  EXPECT_EQ(Slot(1)->ResearchType, ResearchType::Health);
  EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(SaveGameController::GetCredits(), 94);
  // The pop-up closed inside the start; the notification still reached the slot.
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(Slot(1)->NotificationId, notifications->scheduled[0].id);
  EXPECT_TRUE(Free(0));
  ASSERT_TRUE(Running(1));
  EXPECT_EQ(Text(Row(1, "Running/Name")), "Health");
  EXPECT_EQ(Text(Row(1, "Running/Effect")), "x1 > x1.01");
  EXPECT_EQ(RichText(Row(1, "Running/Rush/Cost")), "<sprite=0> 1");
  Frames(63);  // with the start's own frame, one second
  EXPECT_EQ(Text(Row(1, "Running/TimeLeft")), "14s");
  auto* bar = Get<Platform::Slider>(Row(1, "Running/Progress"));
  EXPECT_EQ(bar->maxValue(), 15.0f);
  EXPECT_EQ(bar->value(), 1.0f);

  // The line now runs: from the other slot its choice is covered and cannot start.
  ASSERT_TRUE(Tap(Row(0, "Free/Select")));
  EXPECT_TRUE(Active(Choice("Health", "InProgress")));
  EXPECT_FALSE(Active(Choice("Speed", "InProgress")));
  ASSERT_TRUE(Tap(Choice("Health", "InProgress")));
  EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(started, 1);
}

// Affordable but at its research cap: the start is enabled, a tap does nothing and the
// pop-up stays. The close button and the dimmed area close it and start nothing.
TEST_F(ResearchScreensTest, RefusedStartsAndClosingLeaveTheSlotFree) {
  SaveGameController::savedGame->Credits = 1e300;
  SaveGameController::GetResearch()->ResearchUpgrades->HealthLevel = 499;  // cap 500
  OpenPage();
  // The header lies outside the pop-up's panel: a tap there hits the dimmed area.
  for (const char* closer : {"safeArea/SelectResearch/Panel/Close", "MainMenu/Header/Settings"}) {
    SCOPED_TRACE(closer);
    ASSERT_TRUE(Tap(Row(0, "Free/Select")));
    EXPECT_TRUE(Interactable(Choice("Health", "Start")));
    ASSERT_TRUE(Tap(Choice("Health", "Start")));
    EXPECT_TRUE(Active("safeArea/SelectResearch"));
    ASSERT_TRUE(Tap(closer));
    EXPECT_FALSE(Active("safeArea/SelectResearch"));
    EXPECT_TRUE(Free(0));
  }
  EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(SaveGameController::GetCredits(), 1e300);
}

// A paid rush, and a research the countdown ends while the page is open, both turn
// the row back into a free one at once.
TEST_F(ResearchScreensTest, FinishedResearchTurnsItsRowFree) {
  AddSlots(1);
  Run(0, ResearchType::Health, 1200);
  Run(1, ResearchType::Defense, 2.0f / 64);
  OpenPage();
  EXPECT_TRUE(Running(1));
  EXPECT_EQ(RichText(Row(0, "Running/Rush/Cost")), "<sprite=0> 2");
  Frames(1);
  EXPECT_TRUE(Free(1));  // ended by the countdown while the page is open

  // The rush is paid in the tap's frame and counted down in the same frame's step.
  ASSERT_TRUE(Tap(Row(0, "Running/Rush")));
  EXPECT_EQ(SaveGameController::GetGems(), 98);
  EXPECT_TRUE(Free(0));
  EXPECT_EQ(finished, 2);

  // Too few gems: the rush button stays, nothing happens.
  Run(0, ResearchType::Health, 1200);
  SaveGameController::savedGame->Gems = 1;
  EventsController::FireResearchStarted();  // the page rebuilds as on a start
  ASSERT_TRUE(Tap(Row(0, "Running/Rush")));
  EXPECT_TRUE(Running(0));
  EXPECT_EQ(SaveGameController::GetGems(), 1);
}

TEST_F(ResearchScreensTest, TheBuySlotRowAddsAFreeRowAndShowsTheNextPrice) {
  SaveGameController::savedGame->Gems = 249;
  OpenPage();
  ASSERT_TRUE(Tap(kRows + std::string("BuySlot/Buy")));
  EXPECT_EQ(SaveGameController::GetGems(), 199);
  EXPECT_TRUE(Free(1));
  EXPECT_EQ(RichText(kRows + std::string("BuySlot/Buy/Cost")), "<sprite=0> 200");
  ASSERT_TRUE(Tap(kRows + std::string("BuySlot/Buy")));  // too few gems
  EXPECT_EQ(SaveGameController::GetGems(), 199);
  EXPECT_FALSE(Active(Row(2)));
  EXPECT_EQ(unlocked, 1);
}

TEST_F(ResearchScreensTest, LeavingThePageReturnsItsRows) {
  OpenPage();
  auto* page = Get<ActiveResearchPrefab>("MainMenu/Pages/Research");
  EXPECT_EQ(page->spawnedPanels.size(), 1u);
  ASSERT_TRUE(Tap("MainMenu/Footer/Landing"));
  EXPECT_TRUE(page->spawnedPanels.empty());
  EXPECT_EQ(page->spawnedActiveResearchLineItemUnlockPrefab, nullptr);
  // Hidden, it does not follow the slots; shown again, it does.
  SaveGameController::savedGame->Gems = 100;
  Controller().UnlockNewResearch();
  ASSERT_TRUE(Tap("MainMenu/Footer/Research"));
  EXPECT_TRUE(Free(1));
  EXPECT_EQ(page->spawnedPanels.size(), 2u);
}

}  // namespace
}  // namespace GameTests
