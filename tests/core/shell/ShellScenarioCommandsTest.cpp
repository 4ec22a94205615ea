/*
 * Runs short scenario scripts against the main scene and checks the app events, toasts and clock
 * changes they cause. Run gives back an empty string on success, or else the script's name, the
 * line and the reason, as in "s:1: toast needs one text". The commands have to be registered
 * before a script can use them, so the fixture does this before each test.
 */
#include <gtest/gtest.h>

#include "app/ScenarioRunner.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/shell/ShellFixture.h"
#include "core/shell/ShellScenarioCommands.h"
#include "platform/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UI.h"

namespace {

using App::ScenarioRunner;
using Core::ShellScenarioCommands;
using ShellTests::GameController;
using ShellTests::SaveGameController;

class ShellScenarioTest : public ShellTests::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ShellScenarioCommands::Register(&ScenarioRunner::RegisterCommand);
    // Scripts step by the same frame time as the fixture, so frames in a script and in a test last
    // equally long.
    ScenarioRunner::SetFrameTime(kFrame);
  }
};

TEST_F(ShellScenarioTest, AppEventsReachTheShellThroughTheApplication) {
  LoadMainScene();
  // Only the focus loss saves: the pause finds the mark set and clears it without saving.
  EXPECT_EQ(ScenarioRunner::Run("frames 1\nfocus-lost\npause\nresume\nfocus-gained\n", "s"), "");
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(ScenarioRunner::Run("pause\n", "s"), "");
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  EXPECT_EQ(ScenarioRunner::Run("resume\nfocus-lost\nquit\nframes 5\n", "s"), "");
  EXPECT_EQ(Saves(), 3);  // the pause, the focus loss; the quit found the mark set
  EXPECT_TRUE(Platform::Application::quitRequested());
  EXPECT_EQ(ScenarioRunner::Run("focus-lost now\n", "s"), "s:1: focus-lost takes no arguments");
}

TEST_F(ShellScenarioTest, ToastShowsItsTextAndNeedsTheMainScene) {
  EXPECT_EQ(ScenarioRunner::Run("toast \"Hello\"\n", "s"), "s:1: there is no toast service");
  LoadMainScene();
  EXPECT_EQ(ScenarioRunner::Run("frames 1\ntoast \"Research <b>done</b>\"\n", "s"), "");
  ASSERT_EQ(GameController::Instance->safeArea->childCount(), 1u);
  EXPECT_EQ(Platform::UI::PlainText("safeArea/InGameNotification"), "Research done");
  EXPECT_EQ(ScenarioRunner::Run("toast\n", "s"), "s:1: toast needs one text");
}

TEST_F(ShellScenarioTest, AdvanceClockMovesTheTimeTheSaveStamps) {
  LoadMainScene();
  const Platform::DateTime before = Platform::DateTime::UtcNow();
  EXPECT_EQ(ScenarioRunner::Run("advance-clock 3600\nadvance-clock -0.5\n", "s"), "");
  // Advances add up, and a negative one moves the clock back: 3600 - 0.5 = 3599.5.
  EXPECT_EQ(Platform::WallClock::Offset(), 3599.5);
  SaveGameController::SaveGame();
  // Real time also passes between the two readings, so the difference may be larger than the
  // offset.
  EXPECT_GE(SaveGameController::GetLastTimePlayed().SecondsSince(before), 3599.5);
  for (const char* bad : {"advance-clock\n", "advance-clock 1h\n", "advance-clock inf\n"}) {
    EXPECT_EQ(ScenarioRunner::Run(bad, "s"), "s:1: advance-clock needs one number of seconds");
  }
}

}  // namespace
