/*
 * Checks the nineteen upgrade lines: the effect at a total level, the chance draws, the caps, and
 * both ways to buy. A line's total level is the sum of its round level, its saved credit level
 * and, for some lines, extra levels from managers. Cash buys raise the round level and credit buys
 * the saved one, and each price follows only its own level. Most tests run through the type-erased
 * table, so they reset the shared static state at the top of the loop and then write levels
 * through the line's member pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "AllCalculators.h"
#include "CalculatorTestSupport.h"
#include "calculators/PercentChance.h"
#include "calculators/Ports.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "round/GameSpeedController.h"
#include "round/MoneyController.h"
#include "round/RoundUpgrades.h"
#include "support/Ports.h"

namespace OvreluxTest {
namespace {

using Managers::GameWideManagerEffects;
using Round::MoneyController;
using Round::RoundUpgrades;
using Names = std::vector<std::string>;

class UpgradeLinesTest : public CalculatorTest {};

// A line's calculator is found from its type at compile time.
static_assert(std::is_same_v<Calculators::UpgradeLineOf<Calculators::UpgradeType::DodgeTime>,
                             Calculators::DodgeTimeCalculator>);
// A wrong mapping stops the build here instead of failing when the tests run.
static_assert(std::is_same_v<Calculators::ResearchLineOf<Core::ResearchType::ReduceRodsCost>,
                             Calculators::ResearchReduceRodCostCalculator>);

// With every level at 0 an effect is its line's bare base: 3 for speed, 10 for health, 50 for max
// heat. The names are compared too, which pins the order that index-based tests rely on.
TEST_F(UpgradeLinesTest, FreshSaveValuesAndNames) {
  struct Case {
    std::string_view name;
    float expected;
  };
  // In UpgradeType order.
  const Case cases[] = {
      {"Personnel", 1},
      {"Speed", 3},
      {"Cooling", 1},
      {"Health", 10},
      {"Regen", 0},
      {"Armor", 0},
      {"Dodge Chance", 1},
      {"Dodge Cooldown", 10},
      {"Dodge Time", 1},
      {"Speed Chance", 1},
      {"Speed Cooldown", 10},
      {"Speed Time", 1},
      {"Critical Cooling", 1},
      {"Critical Amount", 1},
      {"Rad Reduction", 0},
      {"Heat Reduction", 0},
      {"Max Heat", 50},
      {"Money Growth", 2.75f},
      {"Credit Growth", 1.875f},
  };
  const auto lines = AllUpgradeLines();
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lines[i].name, cases[i].name);
    EXPECT_EQ(lines[i].Effect(), cases[i].expected);
  }
  // This amount is not one of the table's effects, so it needs its own check.
  EXPECT_EQ(Calculators::SpeedBoostTimeCalculator::DoubleSpeedAmount, 2.0f);
}

// Effect values at levels, exact. Several fail on a specific mistake: a fused
// multiply-add (speed at 19, dodge chance at 9, cooldown at 51, money growth at 10), a
// double temporary (money and credit growth at 2, 10 and 100; cooling 2.5 x 1.2 below),
// or the wrong research line (critical amount uses line 6).
TEST_F(UpgradeLinesTest, EffectsAtLevels) {
  using M = Core::CreditUpgradesModel;
  using RM = Core::ResearchUpgradesModel;
  // The level under test is split over round, credit and extra, so a source left out of the sum
  // changes the result. Speed at 499 is 400 + 90 + 9, which gives 3 + 0.02 x 499 = 12.98.
  struct Case {
    const char* what;
    float (*effect)();
    float M::*field;
    float round;
    float credit;
    float extra;          // manager extra levels of the line, when it has them
    float RM::*research;  // a research level to set, or null
    float researchLevel;
    float expected;
  };
  const Case cases[] = {
      {"personnel at 99", &Calculators::MaxPersonnelCalculator::TotalPersonnel,
       &M::MaxPersonnelUpgradeLevel, 60, 39, 0, nullptr, 0, 100},
      {"speed at 19", &Calculators::PersonnelSpeedCalculator::TotalSpeed, &M::SpeedLevel, 19, 0, 0,
       nullptr, 0, 3.380000114440918f},
      {"speed at 499 with extra levels", &Calculators::PersonnelSpeedCalculator::TotalSpeed,
       &M::SpeedLevel, 400, 90, 9, nullptr, 0, 12.979999542236328f},
      {"cooling at 10", &Calculators::PersonnelCoolingCalculator::TotalCooling, &M::CoolingLevel, 4,
       6, 0, nullptr, 0, 4},
      {"cooling from extra levels", &Calculators::PersonnelCoolingCalculator::TotalCooling,
       &M::CoolingLevel, 0, 0, 10, nullptr, 0, 4},
      {"health at 5, research 10", &Calculators::PersonnelHealthCalculator::TotalHealth,
       &M::HealthLevel, 5, 0, 0, &RM::HealthLevel, 10, 16.5f},
      {"regen at 10, research 10", &Calculators::PersonnelHealthRegenCalculator::TotalRegen,
       &M::HealthRegenLevel, 10, 0, 0, &RM::HealthRegenLevel, 10, 0.10999999940395355f},
      {"armor at 10", &Calculators::PersonnelArmorCalculator::TotalArmor, &M::DefenseLevel, 10, 0,
       0, nullptr, 0, 2},
      {"dodge chance at 1", &Calculators::DodgeChanceCalculator::DodgeDamagePercentChance,
       &M::DodgeChanceLevel, 1, 0, 0, nullptr, 0, 1.100000023841858f},
      {"dodge chance at 9", &Calculators::DodgeChanceCalculator::DodgeDamagePercentChance,
       &M::DodgeChanceLevel, 4, 5, 0, nullptr, 0, 1.9000000953674316f},
      {"dodge chance at 10", &Calculators::DodgeChanceCalculator::DodgeDamagePercentChance,
       &M::DodgeChanceLevel, 10, 0, 0, nullptr, 0, 2},
      {"dodge chance at 499", &Calculators::DodgeChanceCalculator::DodgeDamagePercentChance,
       &M::DodgeChanceLevel, 0, 499, 0, nullptr, 0, 50.900001525878906f},
      {"boost chance at 499", &Calculators::SpeedBoostChanceCalculator::SpeedBoostPercentChance,
       &M::SpeedBoostChanceLevel, 0, 499, 0, nullptr, 0, 50.900001525878906f},
      {"critical chance at 2499",
       &Calculators::CriticalCoolingChanceCalculator::CriticalDamagePercentChance,
       &M::CriticalCoolingChance, 0, 2499, 0, nullptr, 0, 50.97999954223633f},
      {"dodge cooldown R1 C2", &Calculators::DodgeCoolDownCalculator::DodgeCooldown,
       &M::DodgeCoolDownLevel, 1, 2, 0, nullptr, 0, 9.9399995803833f},
      {"dodge cooldown at 51", &Calculators::DodgeCoolDownCalculator::DodgeCooldown,
       &M::DodgeCoolDownLevel, 51, 0, 0, nullptr, 0, 8.979999542236328f},
      {"boost cooldown at 249", &Calculators::SpeedBoostCoolDownCalculator::SpeedCooldown,
       &M::SpeedBoostCoolDownLevel, 0, 249, 0, nullptr, 0, 5.019999980926514f},
      {"dodge time at 80", &Calculators::DodgeTimeCalculator::DodgeTime, &M::DodgeTimeLevel, 40, 40,
       0, nullptr, 0, 5},
      {"boost time at 13", &Calculators::SpeedBoostTimeCalculator::SpeedTime,
       &M::SpeedBoostTimeLevel, 13, 0, 0, nullptr, 0, 1.6500000953674316f},
      {"critical amount at 499", &Calculators::CriticalCoolingAmountCalculator::CriticalAmount,
       &M::CriticalCoolingAmount, 0, 499, 0, nullptr, 0, 10.979999542236328f},
      {"critical amount, research line 6",
       &Calculators::CriticalCoolingAmountCalculator::CriticalAmount, &M::CriticalCoolingAmount, 0,
       499, 0, &RM::CriticalCoolingAmount, 10, 12.07800006866455f},
      {"critical amount ignores cooling research",
       &Calculators::CriticalCoolingAmountCalculator::CriticalAmount, &M::CriticalCoolingAmount, 0,
       499, 0, &RM::CoolingLevel, 10, 10.979999542236328f},
      {"heat reduction at 50", &Calculators::ReactorHeatReductionCalculator::TotalReduction,
       &M::HeatReduction, 25, 25, 0, nullptr, 0, 1},
      {"rad reduction at 1", &Calculators::ReactorRadReductionCalculator::TotalReduction,
       &M::RadReduction, 1, 0, 0, nullptr, 0, 0.029999999329447746f},
      {"max heat at 10, research 10", &Calculators::ReactorMaxHeatCalculator::MaxHeat, &M::MaxHeat,
       5, 5, 0, &RM::MaxHeat, 10, 66},
      {"max heat at 0, research 5", &Calculators::ReactorMaxHeatCalculator::MaxHeat, &M::MaxHeat, 0,
       0, 0, &RM::MaxHeat, 5, 52.499996185302734f},
      {"max heat from extra levels", &Calculators::ReactorMaxHeatCalculator::MaxHeat, &M::MaxHeat,
       0, 0, 10, nullptr, 0, 60},
      {"money growth at 10", &Calculators::IncreaseMoneyGrowthCalculator::TotalGrowth,
       &M::MoneyGrowth, 10, 0, 0, nullptr, 0, 3.068999767303467f},
      {"money growth at 100", &Calculators::IncreaseMoneyGrowthCalculator::TotalGrowth,
       &M::MoneyGrowth, 50, 40, 10, nullptr, 0, 5.939999580383301f},
      {"credit growth at 2", &Calculators::IncreaseCreditGrowthCalculator::TotalGrowth,
       &M::CreditGrowth, 2, 0, 0, nullptr, 0, 1.9185000658035278f},
      {"credit growth at 100", &Calculators::IncreaseCreditGrowthCalculator::TotalGrowth,
       &M::CreditGrowth, 0, 100, 0, nullptr, 0, 4.049999713897705f},
  };
  const auto lines = AllUpgradeLines();
  // Research multiplies the finished sum, not just the part gained by levels: max heat at 10 with
  // research 10 is (50 + 10) x 1.1 = 66, and health at 5 with research 10 is 15 x 1.1 = 16.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundLevels() = {};
    CreditLevels() = {};
    ResearchLevels() = {};
    // Manager values are static and outlive a case, so they are set back to their bases along with
    // the levels.
    GameWideManagerEffects::SetBases();
    RoundLevels().*c.field = c.round;
    CreditLevels().*c.field = c.credit;
    // A null member pointer marks a case without research and must not be applied to the model.
    if (c.research) ResearchLevels().*c.research = c.researchLevel;
    if (c.extra != 0) {
      for (const auto& line : lines) {
        // The line is found by its level field. The pointer is followed unchecked, so a case may
        // give extra levels only for a line that has them.
        if (line.field == c.field) *line.extraLevels = c.extra;
      }
    }
    EXPECT_EQ(c.effect(), c.expected);
  }
}

// The steps build on each other without a reset: a switch turned on for one line stays on, and the
// next step reads another line. Expected values are effect x factor, such as 4 x 1.2 = 4.8 for
// cooling at 10.
TEST_F(UpgradeLinesTest, RoundAndManagerFactorsApply) {
  CreditLevels().CoolingLevel = 10;
  RoundUpgrades::coolingUgpradeEnabled = true;
  EXPECT_EQ(Calculators::PersonnelCoolingCalculator::TotalCooling(), 4.800000190734863f);
  CreditLevels().CoolingLevel = 5;  // 2.5 x 1.2 is exactly 3 in float
  EXPECT_EQ(Calculators::PersonnelCoolingCalculator::TotalCooling(), 3.0f);

  CreditLevels().HealthRegenLevel = 10;
  ResearchLevels().HealthRegenLevel = 10;
  RoundUpgrades::regenUgpradeEnabled = true;
  // Research and the round's factor stack: 0.1 x 1.1 x 1.2 = 0.132.
  EXPECT_EQ(Calculators::PersonnelHealthRegenCalculator::TotalRegen(), 0.13199999928474426f);

  CreditLevels().SpeedLevel = 10;
  SaveGameController::SetSpeedUpTime(1.5f);
  // Speed at level 10 is 3.2, and the saved speed factor of 1.5 brings it to 4.8.
  EXPECT_EQ(Calculators::PersonnelSpeedCalculator::TotalSpeed(), 4.800000190734863f);

  CreditLevels().DodgeTimeLevel = 80;
  GameWideManagerEffects::DodgeTime = 1.5f;
  // Dodge time at 80 is 1 + 0.05 x 80 = 5, times the manager's 1.5.
  EXPECT_EQ(Calculators::DodgeTimeCalculator::DodgeTime(), 7.5f);

  // Before the first rebuild every manager value is 0.
  GameWideManagerEffects::ResetStatics();
  // The bases of max heat and health come from the managers, so without them the result is 0.
  // Personnel keeps its base of 1, which does not depend on them.
  EXPECT_EQ(Calculators::ReactorMaxHeatCalculator::MaxHeat(), 0.0f);
  EXPECT_EQ(Calculators::PersonnelHealthCalculator::TotalHealth(), 0.0f);
  EXPECT_EQ(Calculators::MaxPersonnelCalculator::TotalPersonnel(), 1.0f);
}

// The comparison is strict and the draw is a whole number, so a fraction counts as a full extra
// draw: 1.1 % succeeds on draws 0 and 1, which is 2 in 100, and 50.9 % on draws 0 to 50. At 100 %
// even the highest draw, 99, succeeds.
TEST(PercentChanceTest, SucceedsWhenThePercentageIsAboveTheDraw) {
  struct Case {
    float percent;
    int draw;
    bool succeeds;
  };
  const Case cases[] = {{1, 0, true},      {1, 1, false},      {1.1f, 1, true},
                        {1.1f, 2, false},  {2, 1, true},       {2, 2, false},
                        {50.9f, 50, true}, {50.9f, 51, false}, {100, 99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " vs " << c.draw);
    EXPECT_EQ(Calculators::PercentChanceSucceeds(c.percent, c.draw), c.succeeds);
  }
}

// Each check takes one whole-number draw in [0, 100) and succeeds when the line's
// percentage is above it: at 1.1 % draws 0 and 1 succeed, at exactly 2 % still only 0
// and 1.
TEST_F(UpgradeLinesTest, ChanceChecksDrawOnceAndCompareStrictly) {
  struct Case {
    const char* what;
    bool (*check)();
    float Core::CreditUpgradesModel::*field;
    float level;
    double draw;
    bool succeeds;
  };
  using M = Core::CreditUpgradesModel;
  // The rows sit on both sides of the threshold. Critical chance at level 2499 is 1 + 0.02 x 2499
  // = 50.98, so a draw of 50 succeeds and 51 does not.
  const Case cases[] = {
      {"dodge 1.1 draw 1", &Calculators::DodgeChanceCalculator::CheckDodgeDamage,
       &M::DodgeChanceLevel, 1, 1, true},
      {"dodge 1.1 draw 2", &Calculators::DodgeChanceCalculator::CheckDodgeDamage,
       &M::DodgeChanceLevel, 1, 2, false},
      {"dodge 2 draw 1", &Calculators::DodgeChanceCalculator::CheckDodgeDamage,
       &M::DodgeChanceLevel, 10, 1, true},
      {"dodge 2 draw 2", &Calculators::DodgeChanceCalculator::CheckDodgeDamage,
       &M::DodgeChanceLevel, 10, 2, false},
      {"boost 1 draw 0", &Calculators::SpeedBoostChanceCalculator::CheckSpeedBoost,
       &M::SpeedBoostChanceLevel, 0, 0, true},
      {"boost 1 draw 1", &Calculators::SpeedBoostChanceCalculator::CheckSpeedBoost,
       &M::SpeedBoostChanceLevel, 0, 1, false},
      {"critical 50.98 draw 50",
       &Calculators::CriticalCoolingChanceCalculator::CheckCriticalHitChance,
       &M::CriticalCoolingChance, 2499, 50, true},
      {"critical 50.98 draw 51",
       &Calculators::CriticalCoolingChanceCalculator::CheckCriticalHitChance,
       &M::CriticalCoolingChance, 2499, 51, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreditLevels() = {};
    CreditLevels().*c.field = c.level;
    // Ownership goes to the platform and the returned pointer is only borrowed to read the calls.
    // Installing per case gives an empty call list and a script with just this draw.
    auto* random = Platform::Random::Install(
        std::make_unique<Platform::ScriptedRandom>(std::vector<double>{c.draw}));
    EXPECT_EQ(c.check(), c.succeeds);
    // An assertion rather than an expectation: with no recorded call, the index 0 used next would
    // be out of range.
    ASSERT_EQ(random->calls().size(), 1u);
    EXPECT_EQ(random->calls()[0].kind, "int");
    EXPECT_EQ(random->calls()[0].a, 0.0);
    EXPECT_EQ(random->calls()[0].b, 100.0);
  }
}

// Regeneration per frame is health per second x the round's time step, which is the
// scaled frame time x the saved game-speed factor.
TEST_F(UpgradeLinesTest, RegenPerUpdateUsesTheRoundsTimeStep) {
  CreditLevels().HealthRegenLevel = 10;
  SaveGameController::SetSpeedUpTime(1.5f);
  // 1/64 x 1.5 = 0.0234375 is exact in binary, so the time step adds no rounding of its own and
  // the expected values stay exact.
  Platform::Time::BeginFrame(1.0 / 64);
  EXPECT_EQ(Round::GameSpeedController::GetCurrentTimeSpeed(), 0.0234375f);
  // The rate per second ignores the speed factor; it enters only through the time step. 0.1 health
  // per second x 0.0234375 s gives about 0.00234375 for the frame.
  EXPECT_EQ(Calculators::PersonnelHealthRegenCalculator::TotalRegen(), 0.09999999403953552f);
  EXPECT_EQ(Calculators::PersonnelHealthRegenCalculator::RegenPerUpdate(), 0.002343749860301614f);
}

// Every line with a finite cap stops at total level MaxLevel - 1, counting round, credit
// and manager extra levels; both buys are then refused without spending.
TEST_F(UpgradeLinesTest, EveryCappedLineStopsAtItsTopLevel) {
  for (const auto& line : AllUpgradeLines()) {
    // The largest 32-bit integer marks a line without a cap. It has no reachable top level to
    // test.
    if (line.maxLevel == 2147483647) continue;
    SCOPED_TRACE(line.name);
    RoundLevels() = {};
    CreditLevels() = {};
    GameWideManagerEffects::SetBases();
    const float top = static_cast<float>(line.maxLevel - 1);
    // Starts one level below the top, split over two sources. With a cap of 500 the top is 499:
    // round 1 and credit 497 make 498, which is not yet the maximum.
    RoundLevels().*line.field = 1;
    CreditLevels().*line.field = top - 2;
    EXPECT_FALSE(line.IsMaxLevel());
    // The last level comes from the managers where the line has extra levels, which proves that
    // they count towards the cap. Other lines get it as a credit level.
    if (line.extraLevels) {
      *line.extraLevels = 1;
    } else {
      CreditLevels().*line.field = top - 1;
    }
    EXPECT_EQ(line.TotalLevel(), top);
    EXPECT_TRUE(line.IsMaxLevel());

    // Both wallets hold far more than any price here, so only the cap can be the reason for the
    // refusal.
    MoneyController::CurrentMoney = 1e300;
    SaveGameController::GetSaveFile()->Credits = 1e300;
    EventRecorder recorder;
    EXPECT_FALSE(line.BuyNextLevel());
    EXPECT_FALSE(line.BuyCreditNextLevel());
    EXPECT_EQ(MoneyController::CurrentMoney, 1e300);
    EXPECT_EQ(SaveGameController::GetCredits(), 1e300);
    EXPECT_EQ(line.TotalLevel(), top);
    EXPECT_EQ(recorder.names, Names{});
  }
  // The uncapped lines are not capped at any level play can reach.
  CreditLevels().CoolingLevel = 1e6f;
  EXPECT_FALSE(Calculators::PersonnelCoolingCalculator::IsMaxLevel());
}

// Moves one level at a time and checks that the other price stands still. If manager levels or the
// other wallet's level leaked into a price, buying in one currency would make the other dearer.
TEST_F(UpgradeLinesTest, CashPriceMovesOnlyWithRoundLevelAndCreditPriceOnlyWithCreditLevel) {
  for (const auto& line : AllUpgradeLines()) {
    SCOPED_TRACE(line.name);
    RoundLevels() = {};
    CreditLevels() = {};
    GameWideManagerEffects::SetBases();
    const double cash0 = line.CostForNextLevel();
    const double credit0 = line.CreditCostForNextLevel();
    // Three levels are enough for the rounded price to move. One would not be: cooling costs 3
    // credits at both level 0 and level 1, and 4 at level 3, so the strict comparison needs the
    // wider step.
    CreditLevels().*line.field = 3;
    if (line.extraLevels) *line.extraLevels = 5;
    EXPECT_EQ(line.CostForNextLevel(), cash0);
    const double credit3 = line.CreditCostForNextLevel();
    EXPECT_GT(credit3, credit0);
    RoundLevels().*line.field = 3;
    EXPECT_EQ(line.CreditCostForNextLevel(), credit3);
    const double cash3 = line.CostForNextLevel();
    EXPECT_GT(cash3, cash0);
    // The round level and the extra levels stay set while the credit level goes back to 0, so the
    // credit price must return to its first value despite them.
    CreditLevels().*line.field = 0;
    EXPECT_EQ(line.CostForNextLevel(), cash3);
    EXPECT_EQ(line.CreditCostForNextLevel(), credit0);
  }
}

TEST_F(UpgradeLinesTest, CashBuyTakesExactCashAddsARoundLevelAndRaisesTheLinesEvents) {
  const auto lines = AllUpgradeLines();
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(lines[i].name);
    const auto& line = lines[i];
    RoundLevels() = {};
    CreditLevels() = {};
    // A credit level of 2 is there to be left alone: the buy must raise the round level from 0 to
    // 1 and keep this at 2.
    CreditLevels().*line.field = 2;
    const double price = line.CostForNextLevel();
    // The wallet holds exactly the price, so the check for enough money must be inclusive and the
    // rest must be exactly 0.
    MoneyController::CurrentMoney = price;
    EventRecorder recorder;

    EXPECT_TRUE(line.BuyNextLevel());
    EXPECT_EQ(MoneyController::CurrentMoney, 0.0);
    EXPECT_EQ(RoundLevels().*line.field, 1.0f);
    EXPECT_EQ(CreditLevels().*line.field, 2.0f);
    Names expected{"InRoundPersonnelUpgraded"};
    // Index 0 is personnel and index 3 is health. Their own event is raised before the general
    // one, hence the insert at the front.
    if (i == 0) expected.insert(expected.begin(), "InRoundPersonnelMaxPersonnelUpgraded");
    if (i == 3) expected.insert(expected.begin(), "HealthIncreased");
    EXPECT_EQ(recorder.names, expected);
  }
}

TEST_F(UpgradeLinesTest, CreditBuyTakesCreditsAddsASavedLevelAndRaisesOnlyCreditsChanged) {
  for (const auto& line : AllUpgradeLines()) {
    SCOPED_TRACE(line.name);
    RoundLevels() = {};
    CreditLevels() = {};
    RoundLevels().*line.field = 2;
    const double price = line.CreditCostForNextLevel();
    // Prices are whole numbers, so the half credit on top must survive the payment unchanged; a
    // balance rounded along the way would lose it.
    SaveGameController::GetSaveFile()->Credits = price + 0.5;
    EventRecorder recorder;

    EXPECT_TRUE(line.BuyCreditNextLevel());
    EXPECT_EQ(SaveGameController::GetCredits(), 0.5);
    EXPECT_EQ(CreditLevels().*line.field, 1.0f);
    EXPECT_EQ(RoundLevels().*line.field, 2.0f);
    // One event and no more: a credit buy does not raise the round's upgrade events, not even for
    // personnel or health.
    EXPECT_EQ(recorder.names, Names{"CreditsChanged"});
  }
}

// A buy that cannot happen takes nothing, changes no level and raises nothing: short
// of cash or credits by one, or a price that is negative (a cost research level past
// 100 from a bad save), not a number, or infinite.
TEST_F(UpgradeLinesTest, RefusedBuysChangeNothing) {
  struct Case {
    const char* what;
    float roundLevel;
    float creditLevel;
    float costResearchLevel;
    double walletBelowPrice;  // the wallet holds the price minus this (when finite)
    double wallet;            // used when the price is not finite or negative
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Cost research 150 gives the factor 1 - 0.01 x 150 = -0.5, and paying such a price would add
  // money. A level that is not a number makes the price the same, and a plain "wallet < price" is
  // then false. Level 1e6 overflows the growth power to infinity.
  const Case cases[] = {
      {"one short", 3, 3, 0, 1, 0},
      {"negative price", 0, 0, 150, 0, 1e300},
      {"price not a number", 0, 0, static_cast<float>(nan), 0, 1e300},
      {"infinite price", 1e6f, 1e6f, 0, 0, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundLevels() = {};
    CreditLevels() = {};
    ResearchLevels() = {};
    // Only the cooling line is used. At level 3 it costs 6 cash and 4 credits, so the first row
    // leaves wallets of 5 and 3.
    RoundLevels().CoolingLevel = c.roundLevel;
    CreditLevels().CoolingLevel = c.creditLevel;
    ResearchLevels().UpgradeMoneyCost = c.costResearchLevel;
    ResearchLevels().UpgradeCreditCost = c.costResearchLevel;
    const double cashPrice = Calculators::PersonnelCoolingCalculator::CostForNextLevel();
    const double creditPrice = Calculators::PersonnelCoolingCalculator::CreditCostForNextLevel();
    // Decided from the cash price alone and used for both wallets, since a row puts both prices in
    // the same state.
    const bool ordinary = std::isfinite(cashPrice) && cashPrice > 0;
    MoneyController::CurrentMoney = ordinary ? cashPrice - c.walletBelowPrice : c.wallet;
    SaveGameController::GetSaveFile()->Credits =
        ordinary ? creditPrice - c.walletBelowPrice : c.wallet;
    // Read back after the set-up, so the comparison below is with what the wallets really held
    // before the buys.
    const double money = MoneyController::CurrentMoney;
    const double credits = SaveGameController::GetCredits();
    EventRecorder recorder;

    EXPECT_FALSE(Calculators::PersonnelCoolingCalculator::BuyNextLevel());
    EXPECT_FALSE(Calculators::PersonnelCoolingCalculator::BuyCreditNextLevel());
    EXPECT_EQ(MoneyController::CurrentMoney, money);
    EXPECT_EQ(SaveGameController::GetCredits(), credits);
    // Even at 1e6 an added level would show, because a float holds whole numbers exactly up to
    // 2^24.
    EXPECT_EQ(RoundLevels().CoolingLevel, c.roundLevel);
    EXPECT_EQ(CreditLevels().CoolingLevel, c.creditLevel);
    EXPECT_EQ(recorder.names, Names{});
  }
}

// Until the game wires the round's wallets in, every buy is refused and nothing changes.
TEST_F(UpgradeLinesTest, BuysWithoutWalletsAreRefused) {
  // Replaces the wallets port with one that refuses. The balances below are set high so that a
  // lack of funds cannot explain the result.
  TestSupport::SetPort(&Calculators::Ports::wallets,
                       std::make_shared<Calculators::NoUpgradeWallets>());
  MoneyController::CurrentMoney = 1e300;
  SaveGameController::GetSaveFile()->Credits = 1e300;
  EventRecorder recorder;
  auto slot = std::make_shared<Core::ResearchLineItemProgressPrefab>();

  EXPECT_FALSE(Calculators::PersonnelCoolingCalculator::BuyNextLevel());
  EXPECT_FALSE(Calculators::PersonnelCoolingCalculator::BuyCreditNextLevel());
  // Research starts pay through the same port as upgrades, so this is refused as well and the slot
  // keeps the EMPTY type it was created with.
  EXPECT_FALSE(Calculators::ResearchCoolingAmountCalculator::StartResearch(slot));
  EXPECT_EQ(MoneyController::CurrentMoney, 1e300);
  EXPECT_EQ(SaveGameController::GetCredits(), 1e300);
  EXPECT_EQ(Calculators::PersonnelCoolingCalculator::TotalLevel(), 0.0f);
  EXPECT_EQ(slot->ResearchType, Core::ResearchType::EMPTY);
  EXPECT_EQ(recorder.names, Names{});
}

}  // namespace
}  // namespace OvreluxTest
