/*
 * Checks the wallets for money, credits and electricity, and the bonuses and game speed that
 * follow from the saved record. The tests write balances straight into the save or the static
 * money field, call the controllers, then compare the balances and the names of the events raised.
 * Much of the weight lies on edge amounts: the exact balance, zero, negative, infinite and
 * not-a-number, and growth beyond the range of a double.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "../calculators/CalculatorTestSupport.h"
#include "core/json/JsonSerializationFunctions.h"
#include "round/CreditsController.h"
#include "round/GameSpeedController.h"
#include "round/MoneyController.h"
#include "round/TierController.h"

namespace OvreluxTest {
namespace {

using Core::JsonSerializationFunctions;
using Round::CreditsController;
using Round::GameSpeedController;
using Round::MoneyController;
using Round::TierController;
using Names = std::vector<std::string>;

class WalletsTest : public CalculatorTest {};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Exactly the balance can be taken and leaves 0; one more, a negative or a non-finite
// amount is refused and changes nothing. Only a credit take that succeeds raises
// CreditsChanged, once; electricity raises ElectricityChanged.
TEST_F(WalletsTest, TakeSucceedsUpToTheBalanceAndRefusesBadAmounts) {
  struct Case {
    double amount;
    bool taken;
  };
  const Case cases[] = {{10, true},    {10.5, false}, {-1, false},
                        {kInf, false}, {kNaN, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    auto& save = *SaveGameController::GetSaveFile();
    // Every case starts from 10 in all three wallets, since a successful take would change what
    // the next case can afford.
    MoneyController::CurrentMoney = 10;
    save.Credits = 10;
    save.Electricity = 10;
    EventRecorder recorder;

    // The affordability checks run before the takes: once 10 is taken, another 10 is no longer
    // affordable. They must also raise nothing, as the recorder is already listening.
    EXPECT_EQ(MoneyController::CanAffordUpgrade(c.amount), c.taken);
    EXPECT_EQ(CreditsController::CanAffordCreditsCost(c.amount), c.taken);
    EXPECT_EQ(rods.CanSpendElectricity(c.amount), c.taken);
    EXPECT_EQ(MoneyController::TakeMoney(c.amount), c.taken);
    EXPECT_EQ(CreditsController::TakeCredits(c.amount), c.taken);
    EXPECT_EQ(rods.TakeElectricity(c.amount), c.taken);
    const double left = c.taken ? 10 - c.amount : 10;
    EXPECT_EQ(MoneyController::Money(), left);
    EXPECT_EQ(CreditsController::CurrentCredits(), left);
    EXPECT_EQ(rods.CurrentElectricityOwned(), left);
    // Taking 0 succeeds and raises both events although no balance moves. The names come in the
    // order of the calls above, and the money take adds none.
    const Names raised = c.taken ? Names{"CreditsChanged", "ElectricityChanged"} : Names{};
    EXPECT_EQ(recorder.names, raised);
  }
}

// At extreme levels the growth steps overflow; the wallets stop at the largest number
// instead, so that the record can still be written.
TEST_F(WalletsTest, OverflowingGrowthStopsAtTheLargestNumberAndTheRecordStillWrites) {
  auto& save = *SaveGameController::GetSaveFile();
  // At 1.5 per tier the tier bonus is about 1.5e307, close to the largest double of about 1.8e308.
  SaveGameController::SetCurrentSelectedTier(1e307);
  // 1.01 to the power 1e6 is about e^9950, while a double ends near e^709.
  save.PlutoniumRods = 1e6;  // 1.01^rods overflows
  // The repeated steps also add to wallets that are already full, which must stay at the largest
  // number and not become infinite.
  for (int frame = 0; frame < 4; ++frame) {
    CreditsController::UpdateCredits(1e10f);
    rods.UpdateRods(1e10f);
  }
  EXPECT_EQ(save.Credits, std::numeric_limits<double>::max());
  EXPECT_EQ(save.PendingElectricity, std::numeric_limits<double>::max());
  EXPECT_EQ(CreditsController::creditsEarnedThisRound, std::numeric_limits<double>::max());

  SaveGameController::AddToGems(std::numeric_limits<double>::max());
  SaveGameController::AddToGems(std::numeric_limits<double>::max());
  SaveGameController::AddToRods(kNaN);
  // An infinite spend takes the balance below zero and stops at the lowest finite number, while
  // the NaN above leaves the rods unchanged.
  SaveGameController::SpendElectricity(kInf);
  EXPECT_EQ(save.Gems, std::numeric_limits<double>::max());
  EXPECT_EQ(save.PlutoniumRods, 1e6);
  EXPECT_EQ(save.Electricity, -std::numeric_limits<double>::max());
  // JSON has no way to write infinity or NaN, so one such field would spoil the whole record.
  EXPECT_NO_THROW(JsonSerializationFunctions::Serialize(save));
}

TEST_F(WalletsTest, AddCreditsRaisesCreditsChanged) {
  EventRecorder recorder;
  CreditsController::AddCredits(2.5);
  EXPECT_EQ(CreditsController::CurrentCredits(), 2.5);
  EXPECT_EQ(recorder.names, Names{"CreditsChanged"});
}

TEST_F(WalletsTest, RodBonusesFollowTheSave) {
  auto& save = *SaveGameController::GetSaveFile();
  save.PlutoniumRods = 3;
  save.Electricity = 50;
  EXPECT_EQ(rods.RodHeatBonus(), 3.0);
  EXPECT_EQ(rods.RodMoneyBonus(), 1.5);
  EXPECT_EQ(rods.ElectricCreditBonus(), 0.02);
}

TEST_F(WalletsTest, TierBonusesAreOnePlusOneAndAHalfPerSelectedTier) {
  // The bonus adds up per tier and does not compound: 1 + 1.5 * 2 = 4, where 2.5 * 2.5 would give
  // 6.25.
  SaveGameController::SetCurrentSelectedTier(2);
  EXPECT_EQ(TierController::TierReactorBonus(), 4.0);
  EXPECT_EQ(TierController::TierMoneyBonus(), 4.0);
  EXPECT_EQ(TierController::TierRadiationBonus(), 4.0);
  EXPECT_EQ(TierController::TierCreditBonus(), 4.0);
}

TEST_F(WalletsTest, GameSpeedStepsDownInFloatAndJumpsUpToTheResearchMaximum) {
  SaveGameController::SetSpeedUpTime(1.5f);
  std::vector<float> seen;
  // Five steps lead from 1.5 to 1; the sixth shows that the speed stays there.
  for (int i = 0; i < 6; ++i) {
    GameSpeedController::DecreaseGameSpeed();
    seen.push_back(GameSpeedController::CurrentGameSpeed());
  }
  // Each step is a float difference, just below the decimal value from 1.2 on; the step
  // after 1.1 would fall below 1 and gives 1.
  EXPECT_EQ(seen,
            (std::vector<float>{1.4f, 1.3f, 1.1999999284744263f, 1.0999999046325684f, 1.0f, 1.0f}));

  SaveGameController::GetResearch()->ResearchUpgrades->TimeSpeed = 3;
  EXPECT_EQ(GameSpeedController::MaxGameSpeed(), 1.8f);
  // One call goes from 1 straight to 1.8, unlike the steps of 0.1 on the way down.
  GameSpeedController::IncreaseGameSpeed();
  EXPECT_EQ(GameSpeedController::CurrentGameSpeed(), 1.8f);
  EXPECT_TRUE(GameSpeedController::CanSetSpeed(1.0f));
  // 0.99 and 1.81 lie just outside the allowed range, which includes 1 and here ends at 1.8.
  EXPECT_FALSE(GameSpeedController::CanSetSpeed(0.99f));
  EXPECT_FALSE(GameSpeedController::CanSetSpeed(1.81f));
}

}  // namespace
}  // namespace OvreluxTest
