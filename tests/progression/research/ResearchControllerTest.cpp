#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResearchTestSupport.h"
#include "app/WindowDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "progression/research/ResearchDataController.h"
#include "round/CreditsController.h"
#include "round/RoundController.h"

namespace GameTests {
namespace {

using Core::ResearchUpgradesModel;
using Progression::DeviceNotificationText;
using Progression::ResearchDataController;
using Round::RoundController;

class ResearchControllerTest : public ResearchSceneTest {};

// Research counts on unscaled frame time: 2 s left stand at exactly 0 after 128 frames
// of 1/64 s and finish at the next, whatever the time scale and whether a round runs.
TEST_F(ResearchControllerTest, ResearchFinishesAfterItsDurationOfUnscaledTime) {
  struct Case {
    const char* what;
    float timeScale;
    bool round;
  };
  for (const Case c : {Case{"menu", 1.0f, false}, Case{"explanation window", 0.25f, false},
                       Case{"paused game", 0.0f, false}, Case{"round", 1.0f, true}}) {
    SCOPED_TRACE(c.what);
    SaveGameController::savedGame = std::make_shared<Core::SaveFileModel>();
    SaveGameController::savedGame->LastTimePlayed = now;
    LoadMainScene();
    finished = 0;
    Run(0, ResearchType::Health, 2);
    if (c.round) RoundController::Instance->StartRound();
    Platform::Time::SetTimeScale(c.timeScale);

    Frames(128);
    EXPECT_EQ(Slot(0)->TimeRemaining, 0.0f);
    EXPECT_EQ(Slot(0)->ResearchType, ResearchType::Health);
    Frames(1);
    EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
    EXPECT_EQ(Level(&ResearchUpgradesModel::HealthLevel), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Research Health Complete!"});
    Platform::Time::SetTimeScale(1.0f);
  }
}

TEST_F(ResearchControllerTest, TheResearchSpeedFactorCountsResearchSecondsFaster) {
  SaveGameController::GetResearch()->ResearchUpgrades->ResearchSpeed = 20;  // factor 2
  LoadMainScene();
  Run(0, ResearchType::Defense, 600);
  Controller().AdvanceAll(299.5f);
  EXPECT_EQ(Slot(0)->TimeRemaining, 1.0f);
  Controller().AdvanceAll(0.5f);
  EXPECT_EQ(Slot(0)->TimeRemaining, 0.0f);
  EXPECT_EQ(finished, 0);
  Controller().AdvanceAll(1.0f / 64);  // exactly 0 left finishes at the next step
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Level(&ResearchUpgradesModel::DefenseLevel), 1.0f);
}

// In float a frame of 1/60 s would take nothing off 600,000 s; counted in double the
// research loses its second.
TEST_F(ResearchControllerTest, LongResearchKeepsCountingDownFrameByFrame) {
  LoadMainScene();
  Run(0, ResearchType::RunSpeed, 600000);
  Platform::Engine::RunFrames(60, 1.0 / 60.0);
  EXPECT_EQ(Slot(0)->TimeRemaining, 599999.0f);
  // A change made to the field from outside is followed.
  Slot(0)->TimeRemaining = 10;
  Platform::Engine::RunFrames(60, 1.0 / 60.0);
  EXPECT_EQ(Slot(0)->TimeRemaining, 9.0f);
}

// The time since the last save is applied when the scene starts: 400 s of 500 leave
// 100, 600 s finish the research during start-up, a clock set back adds nothing. The
// frame that started the scene then counts its own 1/64 s.
TEST_F(ResearchControllerTest, TimeAwayIsAppliedAtTheSceneStart) {
  struct Case {
    double away;
    float left;
    int finished;
  };
  for (const Case c :
       {Case{400, 100.0f - 1.0f / 64, 0}, Case{600, 0, 1}, Case{-600, 500.0f - 1.0f / 64, 0}}) {
    SCOPED_TRACE(c.away);
    Run(0, ResearchType::Health, 500);
    SaveGameController::GetResearch()->ResearchUpgrades->HealthLevel = 0;
    SaveGameController::savedGame->LastTimePlayed = now;
    now = now.AddSeconds(c.away);
    finished = 0;
    LoadMainScene();
    EXPECT_EQ(Slot(0)->TimeRemaining, c.left);
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(Level(&ResearchUpgradesModel::HealthLevel), static_cast<float>(c.finished));
    EXPECT_EQ(Toasts().size(), static_cast<std::size_t>(c.finished));
  }
}

TEST_F(ResearchControllerTest, TwoResearchEndedByTimeAwayFinishInListOrder) {
  AddSlots(1);
  Run(0, ResearchType::Health, 300);
  Run(1, ResearchType::Defense, 100);
  Slot(0)->NotificationId = 7;
  Slot(1)->NotificationId = 8;
  std::vector<std::string> order;
  auto recorder = EventsController::ResearchFinished.Subscribe(
      [&] { order.push_back(Slot(0)->ResearchType == ResearchType::EMPTY ? "first" : "second"); });
  now = now.AddSeconds(3600);
  LoadMainScene();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first"}));
  EXPECT_EQ(Toasts(),
            (std::vector<std::string>{"Research Health Complete!", "Research Armor Complete!"}));
  EXPECT_EQ(notifications->cancelled, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(Slot(0)->NotificationId, 7);
  EXPECT_EQ(Slot(1)->TotalResearchTime, 0.0f);
}

// A return from the background applies the time away once: frames that ran after the
// save made for leaving already counted their time, a resume without a pause brings
// nothing, and a clock set back while away takes nothing back.
TEST_F(ResearchControllerTest, AReturnFromTheBackgroundAppliesOnlyTimeNotCounted) {
  // The clock runs with the frames from here on, and `away` moves it.
  double away = 0;
  const Platform::DateTime start = now;
  const double startTime = Platform::Time::unscaledTime();
  Platform::WallClock::Set(
      [&] { return start.AddSeconds(Platform::Time::unscaledTime() - startTime + away); });
  LoadMainScene();
  Run(0, ResearchType::Health, 5000);

  Platform::Application::NotifyFocus(false);  // saves for leaving
  Frames(640);                                // 10 s still played, unfocused
  Platform::Application::NotifyPause(true);   // no second save
  away += 400;
  Platform::Application::NotifyPause(false);
  EXPECT_FLOAT_EQ(Slot(0)->TimeRemaining, 5000.0f - 10 - 400);

  Platform::Application::NotifyPause(false);  // no pause before it
  away += 100;
  Platform::Application::NotifyPause(false);
  EXPECT_FLOAT_EQ(Slot(0)->TimeRemaining, 4590.0f);

  Platform::Application::NotifyPause(true);
  away -= 1000;
  Platform::Application::NotifyPause(false);
  EXPECT_FLOAT_EQ(Slot(0)->TimeRemaining, 4590.0f);
  EXPECT_EQ(finished, 0);
}

// The machine slept for three hours with the window open (or minimised): the window
// driver's frame after the gap is cut to its cap and announces a stall first. The
// research catches the gap up from the wall clock once: the capped frame adds nothing
// to it, nor does the resume that follows a minimised window; later frames count.
TEST_F(ResearchControllerTest, AFrameAfterAStallCatchesResearchUpFromTheWallClockOnce) {
  for (const bool minimised : {false, true}) {
    SCOPED_TRACE(minimised ? "minimised" : "window open");
    SaveGameController::savedGame->LastTimePlayed = now;
    LoadMainScene();
    Run(0, ResearchType::Health, 20000);
    Frames(64);
    EXPECT_EQ(Slot(0)->TimeRemaining, 19999.0f);
    if (minimised) Platform::Application::NotifyPause(true);

    now = now.AddSeconds(10800);
    const double frame = App::WindowDriver::FrameTime(10800);
    EXPECT_EQ(frame, App::WindowDriver::kMaximumDelta);
    Platform::Engine::RunFrame(frame);
    EXPECT_EQ(Slot(0)->TimeRemaining, 19999.0f - 10800);
    if (minimised) Platform::Application::NotifyPause(false);
    EXPECT_EQ(Slot(0)->TimeRemaining, 19999.0f - 10800);

    Frames(64);
    EXPECT_EQ(Slot(0)->TimeRemaining, 19999.0f - 10801);
    // A frame within the cap is no stall.
    EXPECT_EQ(App::WindowDriver::FrameTime(0.25), 0.25);
    Platform::Engine::RunFrame(0.25);
    EXPECT_EQ(Slot(0)->TimeRemaining, 19999.0f - 10801.25f);
    EXPECT_EQ(finished, 0);
  }
}

TEST_F(ResearchControllerTest, RushPriceIsOneGemPerStartedTenMinutes) {
  struct Case {
    float left;
    float gems;
  };
  for (const Case c : {Case{0.5f, 1}, Case{1, 1}, Case{600, 1}, Case{601, 2}, Case{3600, 6}}) {
    EXPECT_EQ(ResearchController::GetGemsForInstantBuy(c.left), c.gems) << c.left;
  }
}

TEST_F(ResearchControllerTest, ARushIsPaidAtOnceAndFinishesAtTheNextFrame) {
  LoadMainScene();
  Run(0, ResearchType::Health, 0.5f);
  SaveGameController::savedGame->Gems = 0;
  Controller().BuyInstantFinish(Slot(0));  // too few gems
  EXPECT_EQ(Slot(0)->TimeRemaining, 0.5f);
  EXPECT_EQ(gemEvents, 0);

  Run(0, ResearchType::Health, 601);
  SaveGameController::savedGame->Gems = 5;
  Controller().BuyInstantFinish(Slot(0));
  EXPECT_EQ(SaveGameController::GetGems(), 3);
  EXPECT_EQ(gemEvents, 1);
  EXPECT_EQ(Slot(0)->TimeRemaining, -1.0f);
  EXPECT_EQ(finished, 0);
  Frames(1);
  EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(finished, 1);
  // A free slot has nothing to rush.
  Controller().BuyInstantFinish(Slot(0));
  EXPECT_EQ(Slot(0)->TimeRemaining, 0.0f);
  EXPECT_EQ(SaveGameController::GetGems(), 3);
}

TEST_F(ResearchControllerTest, SlotsCostOwnedSquaredTimesFiftyGemsUpToEight) {
  LoadMainScene();
  SaveGameController::savedGame->Gems = 10000;
  double gems = 10000;
  for (const float price : {50.0f, 200.0f, 450.0f, 800.0f, 1250.0f, 1800.0f, 2450.0f}) {
    SCOPED_TRACE(price);
    EXPECT_EQ(Controller().GetGemsForNewResearch(), price);
    const int before = unlocked;
    Controller().UnlockNewResearch();
    gems -= price;
    EXPECT_EQ(SaveGameController::GetGems(), gems);
    EXPECT_EQ(unlocked, before + 1);
    const auto added = Controller().GetActiveResearch().back();
    EXPECT_EQ(added->ResearchType, ResearchType::EMPTY);
    EXPECT_EQ(added->TimeRemaining, 0.0f);
  }
  // Eight slots are the most; a purchase beyond changes nothing.
  Controller().UnlockNewResearch();
  EXPECT_EQ(Controller().GetActiveResearch().size(), 8u);
  EXPECT_EQ(SaveGameController::GetGems(), gems);
  EXPECT_EQ(unlocked, 7);
}

TEST_F(ResearchControllerTest, ASlotBoughtWithTooFewGemsChangesNothing) {
  LoadMainScene();
  AddSlots(2);
  SaveGameController::savedGame->Gems = 449;
  Controller().UnlockNewResearch();
  EXPECT_EQ(Controller().GetActiveResearch().size(), 3u);
  EXPECT_EQ(SaveGameController::GetGems(), 449);
  EXPECT_EQ(unlocked + gemEvents, 0);
}

// A start schedules the notification with the plain name, due after the time left
// and 15 s; a finish cancels it and keeps the id. The scene start cancels everything
// scheduled before and schedules research already running again, after the time
// away; the slot keeps the new id.
TEST_F(ResearchControllerTest, NotificationsFollowStartsAndFinishes) {
  AddSlots(2);
  Run(0, ResearchType::Health, 1000);
  Run(2, ResearchType::Defense, 50);
  Slot(0)->NotificationId = 41;
  Slot(2)->NotificationId = 42;
  now = now.AddSeconds(100);
  LoadMainScene();
  EXPECT_EQ(notifications->setups, 1);
  ASSERT_EQ(notifications->scheduled.size(), 1u) << "the one ended by the time away has none";
  EXPECT_EQ(notifications->scheduled[0].researchName, "Health");
  EXPECT_EQ(notifications->scheduled[0].showTimeSeconds, 900.0f + 15.0f);
  EXPECT_EQ(Slot(0)->NotificationId, notifications->scheduled[0].id);
  EXPECT_EQ(Slot(2)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(notifications->cancelled, std::vector<std::int32_t>{42});
  notifications->scheduled.clear();
  notifications->cancelled.clear();

  SaveGameController::savedGame->Electricity = 100;
  ASSERT_TRUE(ResearchDataController::BuyNextLevel(ResearchType::ReduceRodsCost, Slot(1)));
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].researchName, "Reduce Rod Cost");
  EXPECT_EQ(notifications->scheduled[0].showTimeSeconds, 15.0f + 15.0f);
  const std::int32_t id = notifications->scheduled[0].id;
  EXPECT_EQ(Slot(1)->NotificationId, id);

  Controller().AdvanceAll(16);
  EXPECT_EQ(notifications->cancelled, std::vector<std::int32_t>{id});
  EXPECT_EQ(Slot(1)->NotificationId, id);
}

TEST_F(ResearchControllerTest, DeviceNotificationTextsHoldNoTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"Speed", "Speed"},
      {"Upgrade <sprite=5> Cost", "Upgrade Credit Cost"},
      {"<sprite=2> Growth", "Cash Growth"},
      {"Increase <sprite=14> Generation", "Increase Electricity Generation"},
      {"<b>Bold</b> <sprite=99> <sprite=3 tint>", "Bold Rod"},
  };
  for (const auto& [rich, plain] : cases) EXPECT_EQ(DeviceNotificationText(rich), plain) << rich;
}

// A slot holding a type the game does not know counts down like any other; its end
// changes no level and names nothing.
TEST_F(ResearchControllerTest, AnUnknownResearchTypeEndsWithoutALevel) {
  LoadMainScene();
  Run(0, static_cast<ResearchType>(42), 1);
  Controller().AdvanceAll(2);
  EXPECT_EQ(Slot(0)->ResearchType, ResearchType::EMPTY);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Research  Complete!"});
  float levels = 0;
  ResearchUpgradesModel::VisitFields(*SaveGameController::GetResearch()->ResearchUpgrades,
                                     [&](const char*, float level) { levels += level; });
  EXPECT_EQ(levels, 0.0f);
}

}  // namespace
}  // namespace GameTests
