/*
 * Plays rounds through text scripts. Each test hands a script to the scenario runner and compares
 * the string it returns: empty when every line passed, otherwise the script name, the line number
 * and the reason of the failure. The commands act on the round that RoundFixture built, so a test
 * can also read the fixture's recorders and set wallets directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "RoundFixture.h"
#include "app/ScenarioRunner.h"
#include "round/MoneyController.h"
#include "round/RoundScenarioCommands.h"

namespace RoundTest {
namespace {

class RoundScenarioTest : public RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    Round::RegisterScenarioCommands(
        {App::ScenarioRunner::RegisterCommand, App::ScenarioRunner::StepFrames});
    App::ScenarioRunner::SetFrameTime(kFrame);
  }
  static std::string Run(const std::string& text) {
    return App::ScenarioRunner::Run(text, "round.txt");
  }
};

TEST_F(RoundScenarioTest, APlayedRoundFromStartToMeltdown) {
  // A fresh save holds 100 gems and the cooling power-up costs 1, hence 99.
  EXPECT_EQ(Run("expect-round in-progress false\n"
                "start-round\n"
                "expect-round workers 1\n"
                "buy-powerup CoolingUpgrade\n"
                "expect-round gems 99\n"
                "seconds 5\n"
                "expect-round cash >0\n"
                "run-until-meltdown 600\n"
                "expect-round in-progress false\n"
                "expect-round alive 0\n"),
            "");
  EXPECT_EQ(screens->roundOversShown, 1);
}

TEST_F(RoundScenarioTest, BadCommandsSayWhatWentWrong) {
  // The calls below share one round, so their order matters: the first needs no round running, and
  // the second starts the one that the rest rely on.
  EXPECT_EQ(Run("buy-cash RunSpeed\n"), "round.txt:1: no round is running");
  EXPECT_EQ(Run("start-round\nbuy-cash Warp\n"), "round.txt:2: buy-cash: unknown upgrade 'Warp'");
  EXPECT_EQ(Run("buy-cash RunSpeed\n"),
            "round.txt:1: buy-cash RunSpeed: refused (cash short or at the cap)");
  Round::MoneyController::CurrentMoney = 1000;
  EXPECT_EQ(Run("buy-cash PersonnelCount\nexpect-round workers 2\n"), "");
  EXPECT_EQ(Run("expect-round workers >=3\n"), "round.txt:1: workers is 2.000000, expected >= 3");
  EXPECT_EQ(Run("expect-round colour red\n"), "round.txt:1: expect-round: unknown field 'colour'");
  EXPECT_EQ(Run("run-until-meltdown 1\n"), "round.txt:1: the round still runs after 1.000000 s");
  EXPECT_EQ(Run("start-round\n"), "round.txt:1: a round is already running");
}

}  // namespace
}  // namespace RoundTest
