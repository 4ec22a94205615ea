#include <gtest/gtest.h>

#include <vector>

#include "../calculators/CalculatorTestSupport.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"

namespace OvreluxTest {
namespace {

using Round::CreditsController;
using Round::MoneyController;
using Round::RadiationController;
using Round::ReactorController;
using Names = std::vector<std::string>;

class GrowthTest : public CalculatorTest {
 protected:
  // One round frame's growth updates.
  static void Step(float t) {
    ReactorController::UpdateReactor(t);
    MoneyController::UpdateMoney(t);
    RadiationController::UpdateRadiation(t);
    CreditsController::UpdateCredits(t);
  }
};

// Heat, cash, radiation and credits after n update calls. Each call adds one rate step
// whatever its time step (t = 0 included), then grows the amount by rate x t. The
// expected values come from an independent model of the same double arithmetic with
// the single-precision constants widened (0.0011 as a float, not a double).
TEST_F(GrowthTest, AmountsAfterUpdateCalls) {
  struct Case {
    const char* what;
    double tier;
    double rods;
    double electricity;
    float heatReductionLevel;
    float radReductionLevel;
    float moneyGrowthLevel;
    float creditGrowthLevel;
    float t;
    int calls;
    double heat, heatRate, cash, cashRate, radiation, radiationRate, credits, creditRate;
  };
  const Case cases[] = {
      {"fresh save", 0, 0, 0, 0, 0, 0, 0, 1.0f / 64, 10, 0.00038671874999999996, 0.0045,
       0.0006499023402284365, 0.007562499959021807, 0.010012890401306504, 0.0001499999979510903,
       5.175585713736657e-05, 0.0006022499739620837},
      {"tier 2, 3 rods, 50 electricity, upgrades", 2, 3, 50, 50, 1, 10, 2, 1.0f / 64, 7,
       0.0030555000901222227, 0.05039999999999999, 0.003692390325029382, 0.059078245200470114,
       0.010026225799857966, 0.00041999999426305286, 0.00010999566040477163, 0.0017599305664763461},
      {"time step 0", 1, 0, 0, 0, 0, 0, 0, 0.0f, 3, 0, 0.0033749999999999995, 0,
       0.005671874969266355, 0.009999999776482582, 0.00011249999846331773, 0,
       0.0004516874804715628},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& save = *SaveGameController::GetSaveFile();
    save.CurrentTierSelected = c.tier;
    save.PlutoniumRods = c.rods;
    save.Electricity = c.electricity;
    CreditLevels().HeatReduction = c.heatReductionLevel;
    CreditLevels().RadReduction = c.radReductionLevel;
    CreditLevels().MoneyGrowth = c.moneyGrowthLevel;
    CreditLevels().CreditGrowth = c.creditGrowthLevel;
    ReactorController::Reset();
    MoneyController::Reset();
    RadiationController::Reset();
    CreditsController::Reset();
    CreditsController::Reset();

    for (int i = 0; i < c.calls; ++i) Step(c.t);

    EXPECT_EQ(ReactorController::Temperature(), c.heat);
    EXPECT_EQ(ReactorController::CurrentTempIncreaseRate, c.heatRate);
    EXPECT_EQ(MoneyController::Money(), c.cash);
    EXPECT_EQ(MoneyController::GetMoneyEarnedLastRound(), c.cash);
    EXPECT_EQ(MoneyController::MoneyIncrease(), c.cashRate);
    EXPECT_EQ(RadiationController::Radiation(), c.radiation);
    EXPECT_EQ(RadiationController::currentRadiationIncreaseRate, c.radiationRate);
    EXPECT_EQ(SaveGameController::GetCredits(), c.credits);
    EXPECT_EQ(CreditsController::CreditsEarnedThisRound(), c.credits);
    EXPECT_EQ(CreditsController::CurrentCreditsIncreaseRate(), c.creditRate);
  }
}

TEST_F(GrowthTest, NoRodsControllerMeansNoRodBonus) {
  SaveGameController::GetSaveFile()->PlutoniumRods = 3;
  SaveGameController::GetSaveFile()->Electricity = 50;
  rods.OnDestroy();
  for (int i = 0; i < 10; ++i) Step(1.0f / 64);
  EXPECT_EQ(ReactorController::Temperature(), 0.00038671874999999996);
  EXPECT_EQ(MoneyController::Money(), 0.0006499023402284365);
  EXPECT_EQ(SaveGameController::GetCredits(), 5.175585713736657e-05);
}

// A heat below zero climbs back at twice the pace; nothing clamps it from below.
TEST_F(GrowthTest, NegativeHeatClimbsBackTwiceAsFast) {
  ReactorController::TakeFromTemperature(1);
  EXPECT_EQ(ReactorController::Temperature(), -1.0);
  ReactorController::UpdateReactor(1.0f / 64);
  EXPECT_EQ(ReactorController::Temperature(), -0.9999859375);
}

TEST_F(GrowthTest, HeatPowerupHalvesPositiveHeatAndPushesNegativeHeatFurtherDown) {
  ReactorController::CurrentTemperature = 10;
  ReactorController::HeatGemPowerup();
  EXPECT_EQ(ReactorController::Temperature(), 5.0);
  ReactorController::CurrentTemperature = -10;
  ReactorController::HeatGemPowerup();
  EXPECT_EQ(ReactorController::Temperature(), -15.0);
}

// Heat equal to the maximum is alive; above it, the heat is set to the maximum and
// ReactorDead is raised at once, inside the update, and only once until the reset.
TEST_F(GrowthTest, MeltdownSetsHeatToMaximumAndRaisesReactorDeadOnce) {
  EventRecorder recorder;
  double heatSeenByHandler = -1;
  auto sub = Core::EventsController::ReactorDead.Subscribe(
      [&] { heatSeenByHandler = ReactorController::Temperature(); });

  ReactorController::CurrentTemperature = 50;
  ReactorController::UpdateReactor(0);  // the rate grows, the heat does not
  EXPECT_EQ(ReactorController::Temperature(), 50.0);
  EXPECT_TRUE(recorder.names.empty());
  EXPECT_FALSE(ReactorController::ReactorAlive());
  EXPECT_EQ(ReactorController::PercentHealthLost(), 1.0);

  ReactorController::UpdateReactor(1.0f / 64);
  EXPECT_EQ(ReactorController::Temperature(), 50.0);
  EXPECT_EQ(heatSeenByHandler, 50.0);
  EXPECT_EQ(recorder.names, Names{"ReactorDead"});

  ReactorController::UpdateReactor(1.0f / 64);
  EXPECT_EQ(ReactorController::Temperature(), 50.0);
  EXPECT_EQ(recorder.names, Names{"ReactorDead"});

  // After the round's reset the next meltdown is raised again.
  ReactorController::Reset();
  ReactorController::CurrentTemperature = 60;
  ReactorController::UpdateReactor(0);
  EXPECT_EQ(recorder.names, (Names{"ReactorDead", "ReactorDead"}));
}

TEST_F(GrowthTest, ResetsReturnToTheRoundStartAndKeepLastRoundsCredits) {
  for (int i = 0; i < 10; ++i) Step(1.0f / 64);
  const double grown = CreditsController::CreditsEarnedThisRound();
  ReactorController::Reset();
  MoneyController::Reset();
  RadiationController::Reset();
  CreditsController::Reset();
  EXPECT_EQ(ReactorController::Temperature(), 0.0);
  EXPECT_EQ(ReactorController::TemperatureIncrease(), 0.0);
  EXPECT_EQ(MoneyController::Money(), 0.0);
  EXPECT_EQ(MoneyController::MoneyIncrease(), 0.0);
  EXPECT_EQ(MoneyController::GetMoneyEarnedLastRound(), 0.0);
  EXPECT_EQ(RadiationController::Radiation(), 0.009999999776482582);
  EXPECT_EQ(RadiationController::RadiationIncrease(), 0.0);
  EXPECT_EQ(CreditsController::CreditsEarnedThisRound(), 0.0);
  EXPECT_EQ(CreditsController::CurrentCreditsIncreaseRate(), 0.0);
  EXPECT_EQ(CreditsController::GetCreditsEarnedLastRound(), grown);
  // The saved credits keep what was grown.
  EXPECT_EQ(SaveGameController::GetCredits(), grown);
}

}  // namespace
}  // namespace OvreluxTest
