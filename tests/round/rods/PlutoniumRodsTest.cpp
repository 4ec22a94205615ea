/*
 * Checks the rod economy through the save file: what a rod costs, how rods turn time into pending
 * electricity, and how a sale banks it. A sale works first on the save and then through the
 * board's cloud call, so the fixture installs a board that holds its answers until a test releases
 * them, and counts the RodsSold events. The last test reads the same save values as display texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RecordingRodsBoard.h"
#include "calculators/CalculatorTestSupport.h"
#include "core/text/GameTextController.h"
#include "progression/PlutoniumRodsTextController.h"
#include "round/Ports.h"
#include "support/LogCapture.h"
#include "support/Ports.h"

namespace OvreluxTest {
namespace {

using Progression::PlutoniumRodsTextController;
using Round::IRodsBoardService;
using Round::PlutoniumRodsController;
using Round::PlutoniumRodsEventsController;
using Names = std::vector<std::string>;

class PlutoniumRodsTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    TestSupport::SetPort(&Round::Ports::rodsBoard, board);
    // The callback writes to sold through this, so the subscription is kept in a member rather
    // than in a local.
    onSold_ = PlutoniumRodsEventsController::RodsSold.Subscribe([this] { ++sold; });
  }
  static Core::SaveFileModel& Save() { return *SaveGameController::GetSaveFile(); }

  std::shared_ptr<RecordingRodsBoard> board = std::make_shared<RecordingRodsBoard>();
  int sold = 0;

 private:
  Platform::Subscription onSold_;
};

TEST_F(PlutoniumRodsTest, RodPricesRoundBeforeTheResearchFactor) {
  const double prices[] = {5, 11, 25, 56, 125, 280, 625, 1398, 3125};
  // The prices match 5 times the square root of 5 for each rod owned, rounded to a whole number:
  // 11.18 gives 11 and 55.9 gives 56.
  for (int owned = 0; owned < 9; ++owned) {
    Save().PlutoniumRods = owned;
    EXPECT_EQ(rods.CostForNewRod(), prices[owned]) << owned;
  }
  Save().PlutoniumRods = 1;
  ResearchLevels().RodsCost = 1;
  // The whole price 11 is multiplied by the factor, giving 10.89; rounding last would give 11
  // again. The factor is widened from float because EXPECT_EQ compares exactly and 0.99f differs
  // from 0.99.
  EXPECT_EQ(rods.CostForNewRod(), 11 * static_cast<double>(0.99f));
  EXPECT_EQ(PlutoniumRodsTextController::GetRodCost(), "Buy <sprite=3> : 10.89 <sprite=5>");
}

// A buy takes the price from the credits, adds one rod and submits a score of 1; short
// credits change nothing. A sale brings the price back to that of the first rod.
TEST_F(PlutoniumRodsTest, BuyingTakesCreditsAddsARodAndSubmitsOnePoint) {
  Save().Credits = 15.5;
  EventRecorder recorder;
  EXPECT_TRUE(rods.BuyRod());
  EXPECT_EQ(Save().Credits, 10.5);
  EXPECT_EQ(Save().PlutoniumRods, 1);
  EXPECT_EQ(rods.CostForNewRod(), 11);
  // The 10.5 credits left are below the next price of 11, so this buy is refused and adds neither
  // a score nor an event.
  EXPECT_FALSE(rods.BuyRod());
  EXPECT_EQ(Save().Credits, 10.5);
  EXPECT_EQ(Save().PlutoniumRods, 1);
  EXPECT_EQ(board->scores, std::vector<double>{1});
  EXPECT_EQ(recorder.names, Names{"CreditsChanged"});

  rods.SellRods();
  EXPECT_EQ(rods.CostForNewRod(), 5);
}

TEST_F(PlutoniumRodsTest, RodsBuildUpPendingElectricityOnlyWhenFed) {
  struct Case {
    double rods;
    double perSecond;
  };
  // The rate grows faster than the count: ten rods give 0.104622 rather than 0.1.
  for (const Case c : {Case{0, 0}, Case{1, 0.01}, Case{10, 0.104622}, Case{100, 1.704814}}) {
    SCOPED_TRACE(c.rods);
    Save().PlutoniumRods = c.rods;
    Save().PendingElectricity = 0;
    EXPECT_NEAR(rods.ElectricityEarnedPerSecond(), c.perSecond, 1e-6);
    rods.UpdateRods(2.0f);
    EXPECT_EQ(Save().PendingElectricity, rods.ElectricityEarnedPerSecond() * 2);
  }
  // The electricity research line raises the rate.
  Save().PlutoniumRods = 1;
  ResearchLevels().ElectricGeneration = 100;
  EXPECT_NEAR(rods.ElectricityEarnedPerSecond(), 0.02, 1e-9);
}

// The sale is done locally before the cloud call; the call's answer removes the
// player's board entry, a failure is logged, and RodsSold follows either way.
TEST_F(PlutoniumRodsTest, ASaleBanksThePendingElectricityThenCallsTheCloud) {
  struct Case {
    const char* what;
    IRodsBoardService::CallResult answer;
    int removals;
  };
  const Case cases[] = {{"answered", {true, ""}, 1},
                        {"error answer", {false, "Function error"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one fixture and the first sale leaves its results behind, so counters,
    // calls and save values are set again for each.
    board->removals = 0;
    board->calls.clear();
    sold = 0;
    Save().PlutoniumRods = 4;
    Save().PendingElectricity = 12.5;
    Save().Electricity = 3;
    TestSupport::LogCapture log;
    rods.SellRods();
    ASSERT_EQ(board->calls.size(), 1u);
    EXPECT_EQ(board->calls[0].function, "DeleteRodScore");
    // The board copied these values as the call was made, so the zeros here and the 3 + 12.5 =
    // 15.5 banked show that the save was already updated.
    EXPECT_EQ(board->calls[0].rods, 0);
    EXPECT_EQ(board->calls[0].pending, 0);
    EXPECT_EQ(board->calls[0].banked, 15.5);
    EXPECT_EQ(sold, 0);  // not before the answer

    board->Answer(c.answer);
    EXPECT_EQ(board->removals, c.removals);
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(log.Count(Platform::LogType::Exception), c.answer.succeeded ? 0 : 1);
    EXPECT_EQ(log.AnyContains("Function error"), !c.answer.succeeded);
    // A failed answer doesn't undo the sale: the banked amount stays.
    EXPECT_EQ(Save().Electricity, 15.5);
  }
}

TEST_F(PlutoniumRodsTest, ASaleWhileNotSignedInIsDoneLocallyAndLogged) {
  TestSupport::SetPort(&Round::Ports::rodsBoard,
                       std::make_shared<Round::NotSignedInRodsBoardService>());  // the stand-in
  Save().PlutoniumRods = 2;
  Save().PendingElectricity = 12.5;
  Save().Electricity = 3;
  TestSupport::LogCapture log;
  rods.SellRods();
  EXPECT_EQ(Save().PlutoniumRods, 0);
  EXPECT_EQ(Save().PendingElectricity, 0);
  EXPECT_EQ(Save().Electricity, 15.5);
  // No Answer call is needed here: this service completes within SellRods, so the event has
  // already been counted.
  EXPECT_EQ(sold, 1);
  EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
  EXPECT_TRUE(log.AnyContains("Not connected to Playfab"));
}

// A second sale while the first waits sells what is left (nothing) and makes its own
// call; an answer arriving after the scene's controller is gone still ends the sale.
TEST_F(PlutoniumRodsTest, OverlappingSalesEachEndOnTheirOwnAnswer) {
  Save().PlutoniumRods = 3;
  Save().PendingElectricity = 2;
  rods.SellRods();
  rods.SellRods();
  ASSERT_EQ(board->calls.size(), 2u);
  // The first sale banked the 2 pending units and left none, so the second adds nothing and the
  // total stays 2 instead of 4.
  EXPECT_EQ(board->calls[1].banked, 2);
  rods.OnDestroy();
  board->Answer({true, ""});
  board->Answer({true, ""});
  EXPECT_EQ(sold, 2);
  EXPECT_EQ(board->removals, 2);
  EXPECT_EQ(Save().Electricity, 2);
}

TEST_F(PlutoniumRodsTest, TextsShowTheRodsTheirBonusesAndTheElectricity) {
  Save().PlutoniumRods = 1;
  Save().PendingElectricity = 0.5;
  Save().Electricity = 1234.5;
  EXPECT_EQ(PlutoniumRodsTextController::GetRodsOwned(), "<sprite=3> owned: 1");
  EXPECT_EQ(PlutoniumRodsTextController::GetPendingElectricityOwned(),
            "<sprite=14> build up: .5 (+.01/s)");
  EXPECT_EQ(PlutoniumRodsTextController::GetMoneyBonus(), "<sprite=2> bonus: + 50% (+50)");
  EXPECT_EQ(PlutoniumRodsTextController::GetHeatBonus(), "<sprite=20> growth: + 100% (+100)");
  EXPECT_EQ(PlutoniumRodsTextController::GetRodCost(), "Buy <sprite=3> : 11 <sprite=5>");
  EXPECT_EQ(PlutoniumRodsTextController::GetCurrentElectricity(), "<sprite=16>: 1.23K");
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // text begins with the symbol.
  EXPECT_EQ(PlutoniumRodsTextController::moneyBonus.rfind(Core::GameTextController::moneySymbol, 0),
            0u);
  // The count is written in full.
  Save().PlutoniumRods = 123456789;
  EXPECT_EQ(PlutoniumRodsTextController::GetRodsOwned(), "<sprite=3> owned: 123456789");
}

}  // namespace
}  // namespace OvreluxTest
