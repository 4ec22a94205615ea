#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/MainSceneFixture.h"
#include "round/PlutoniumRodsController.h"
#include "round/Ports.h"
#include "round/RoundController.h"
#include "round/rods/RecordingRodsBoard.h"
#include "support/BoardRows.h"
#include "support/Ports.h"

namespace GameTests {
namespace {

using Round::PlutoniumRodsController;
using Round::RoundController;

constexpr const char* kPanel = "safeArea/Rods/Panel/";
constexpr const char* kLadder = "safeArea/Rods/Panel/List/Content";

class RodsLadderTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    TestSupport::SetPort(&Round::Ports::rodsBoard, board);
  }
  static std::string Readout(const char* name) { return RichText(kPanel + std::string(name)); }

  std::shared_ptr<OvreluxTest::RecordingRodsBoard> board =
      std::make_shared<OvreluxTest::RecordingRodsBoard>();
};

TEST_F(RodsLadderTest, TheHeaderOpensTheScreenWhichBuysRods) {
  SaveGameController::savedGame->Credits = 20;
  SaveGameController::savedGame->Electricity = 3;
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  ASSERT_TRUE(Active("safeArea/Rods"));
  EXPECT_EQ(Readout("Owned"), "<sprite=3> owned: 0");
  EXPECT_EQ(Readout("BuildUp"), "<sprite=14> build up: 0 (+0/s)");
  // The shipped rods: 5 % more cash growth and 2 % more heat growth a rod.
  EXPECT_EQ(Readout("MoneyBonus"), "<sprite=2> bonus: + 0% (+5)");
  EXPECT_EQ(Readout("HeatBonus"), "<sprite=20> growth: + 0% (+2)");
  EXPECT_EQ(Readout("Buy/Cost"), "Buy <sprite=3> : 5 <sprite=5>");
  // Not signed in, the rods board reads as empty: 21 blank rows.
  const auto rows = TestSupport::BoardRowsAt(kLadder);
  EXPECT_EQ(rows.size(), 21u);
  EXPECT_EQ(TestSupport::FilledRows(rows), 0u);

  ASSERT_TRUE(Tap(kPanel + std::string("Buy")));
  EXPECT_EQ(SaveGameController::GetRod(), 1);
  EXPECT_EQ(SaveGameController::GetCredits(), 15);
  EXPECT_EQ(Readout("Owned"), "<sprite=3> owned: 1");
  EXPECT_EQ(Readout("MoneyBonus"), "<sprite=2> bonus: + 5% (+5)");
  EXPECT_EQ(Readout("Buy/Cost"), "Buy <sprite=3> : 11 <sprite=5>");
  EXPECT_EQ(RichText("MainMenu/Header/Credits"), "<sprite=5> 15");
  ASSERT_TRUE(Tap(kPanel + std::string("Buy")));  // 15 credits, 11 needed
  ASSERT_TRUE(Tap(kPanel + std::string("Buy")));  // 4 left: refused
  EXPECT_EQ(SaveGameController::GetRod(), 2);
  EXPECT_EQ(board->scores, (std::vector<double>{1, 1}));

  // The help pop-up opens over the screen and closes on its own.
  ASSERT_TRUE(Tap(kPanel + std::string("Help")));
  ASSERT_TRUE(Active("safeArea/RodsHelp"));
  ASSERT_TRUE(Tap("safeArea/RodsHelp/Panel/Close"));
  EXPECT_FALSE(Active("safeArea/RodsHelp"));
  EXPECT_TRUE(Active("safeArea/Rods"));

  // Closing empties the readouts but the price, and the next opening writes them again.
  ASSERT_TRUE(Tap(kPanel + std::string("Close")));
  EXPECT_FALSE(Active("safeArea/Rods"));
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  EXPECT_EQ(Readout("Owned"), "<sprite=3> owned: 2");
}

// Selling asks first; cancelling keeps the rods. The texts and the header follow the
// sale once the cloud call has ended.
TEST_F(RodsLadderTest, SellingAsksThenBanksTheBuildUp) {
  SaveGameController::savedGame->PlutoniumRods = 2;
  SaveGameController::savedGame->PendingElectricity = 12.5;
  SaveGameController::savedGame->Electricity = 3;
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  ASSERT_TRUE(Tap(kPanel + std::string("Sell")));
  ASSERT_TRUE(Active("safeArea/RodsSellConfirm"));
  ASSERT_TRUE(Tap("safeArea/RodsSellConfirm/Panel/Cancel"));
  EXPECT_FALSE(Active("safeArea/RodsSellConfirm"));
  EXPECT_EQ(SaveGameController::GetRod(), 2);

  ASSERT_TRUE(Tap(kPanel + std::string("Sell")));
  ASSERT_TRUE(Tap("safeArea/RodsSellConfirm/Panel/Sell"));
  EXPECT_FALSE(Active("safeArea/RodsSellConfirm"));
  EXPECT_EQ(SaveGameController::GetRod(), 0);
  EXPECT_EQ(SaveGameController::GetElectricity(), 15.5);
  EXPECT_EQ(Readout("Owned"), "<sprite=3> owned: 2");  // until the call has ended
  board->Answer({true, ""});
  EXPECT_EQ(Readout("Owned"), "<sprite=3> owned: 0");
  EXPECT_EQ(RichText("MainMenu/Header/Electricity"), "<sprite=16>: 15.5");
  EXPECT_EQ(board->removals, 1);
}

TEST_F(RodsLadderTest, ElectricityBuildsUpDuringRoundsOnly) {
  SaveGameController::savedGame->PlutoniumRods = 100;
  LoadMainScene();
  Frames(640);
  EXPECT_EQ(SaveGameController::GetPendingElectricity(), 0);
  RoundController::Instance->StartRound();
  Frames(64);
  EXPECT_NEAR(SaveGameController::GetPendingElectricity(), 1.7048, 0.01);
}

}  // namespace
}  // namespace GameTests
