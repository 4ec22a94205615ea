/*
 * Pins rounding, prices, discount factors and durations to exact values. The free functions are
 * called directly with numbers, while the upgrade prices are reached through function pointers
 * after the levels they read have been written into the round, the save and the research model.
 * Comparisons use exact equality on purpose: a price one unit off, or a float one step off, is the
 * kind of difference a changed precision or rounding rule produces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AllCalculators.h"
#include "CalculatorTestSupport.h"
#include "calculators/BaseCalculations.h"
#include "calculators/FloatMath.h"

namespace OvreluxTest {
namespace {

using Calculators::BaseCalculations;
using Calculators::MaxPersonnelCalculator;
using Calculators::PersonnelArmorCalculator;
using Calculators::PersonnelCoolingCalculator;

class PricesTest : public CalculatorTest {};

// A tie goes to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2. Anything
// past the tie rounds normally, so 12.500001 gives 13.
TEST(FloatMathTest, RoundsHalvesToEvenInBothPrecisions) {
  EXPECT_EQ(Calculators::RoundHalfEven(12.5), 12.0);
  EXPECT_EQ(Calculators::RoundHalfEven(13.5), 14.0);
  EXPECT_EQ(Calculators::RoundHalfEven(-2.5), -2.0);
  // A float of this size still has steps of 1/128, so 84194.5 is held exactly and is a true tie.
  EXPECT_EQ(Calculators::RoundHalfEven(84194.5f), 84194.0f);
  EXPECT_EQ(Calculators::RoundHalfEven(12.500001), 13.0);
}

TEST(FloatMathTest, SpendableAmountsAreFiniteAndNotNegative) {
  // Zero is spendable, so the lower bound is inclusive; the smallest step below it tested here,
  // -1e-300, is already refused.
  EXPECT_TRUE(Calculators::IsSpendableAmount(0));
  EXPECT_TRUE(Calculators::IsSpendableAmount(1e300));
  EXPECT_FALSE(Calculators::IsSpendableAmount(-1e-300));
  EXPECT_FALSE(Calculators::IsSpendableAmount(std::numeric_limits<double>::infinity()));
  // Not a number fails every ordered comparison, so a check written only as "amount < 0" would let
  // it through.
  EXPECT_FALSE(Calculators::IsSpendableAmount(std::numeric_limits<double>::quiet_NaN()));
}

// Cash and credit prices of the upgrade lines, with and without the cost research.
// Several cases fail on a specific mistake: 12.5 must round to 12 (not std::round's 13);
// growth 1.3 must be the widened float (a double 1.3 gives 97279 at C = 34, and a double
// 1.2 gives 225390 at R = 59); the discount factor is 1 - 0.01 x L in float.
TEST_F(PricesTest, UpgradePricesAreExact) {
  // One price at one level. The credit flag picks both the levels the price is read from and the
  // research line that discounts it.
  struct Case {
    const char* what;
    double (*price)();
    float Core::CreditUpgradesModel::*field;
    bool credit;
    float level;
    float costResearchLevel;
    double expected;
  };
  using M = Core::CreditUpgradesModel;
  const Case cases[] = {
      {"personnel cash R0", &MaxPersonnelCalculator::CostForNextLevel, &M::MaxPersonnelUpgradeLevel,
       false, 0, 0, 12},
      {"personnel cash R1", &MaxPersonnelCalculator::CostForNextLevel, &M::MaxPersonnelUpgradeLevel,
       false, 1, 0, 16},
      {"personnel cash R2", &MaxPersonnelCalculator::CostForNextLevel, &M::MaxPersonnelUpgradeLevel,
       false, 2, 0, 20},
      {"personnel cash R3", &MaxPersonnelCalculator::CostForNextLevel, &M::MaxPersonnelUpgradeLevel,
       false, 3, 0, 24},
      {"personnel cash R4", &MaxPersonnelCalculator::CostForNextLevel, &M::MaxPersonnelUpgradeLevel,
       false, 4, 0, 31},
      {"personnel credit C0", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 0, 0, 13},
      {"personnel credit C1", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 1, 0, 17},
      {"personnel credit C2", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 2, 0, 22},
      {"personnel credit C3", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 3, 0, 29},
      {"personnel credit C4", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 4, 0, 37},
      {"personnel credit C34", &MaxPersonnelCalculator::CreditCostForNextLevel,
       &M::MaxPersonnelUpgradeLevel, true, 34, 0, 97278},
      {"cooling cash R0", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 0,
       0, 4},
      {"cooling cash R1", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 1,
       0, 5},
      {"cooling cash R2", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 2,
       0, 5},
      {"cooling cash R3", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 3,
       0, 6},
      {"cooling cash R4", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 4,
       0, 6},
      {"cooling cash R5", &PersonnelCoolingCalculator::CostForNextLevel, &M::CoolingLevel, false, 5,
       0, 7},
      {"cooling cash R5 research 10", &PersonnelCoolingCalculator::CostForNextLevel,
       &M::CoolingLevel, false, 5, 10, 6},
      {"cooling credit C0", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 0, 0, 3},
      {"cooling credit C1", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 1, 0, 3},
      {"cooling credit C2", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 2, 0, 4},
      {"cooling credit C3", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 3, 0, 4},
      {"cooling credit C4", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 4, 0, 4},
      {"cooling credit C5", &PersonnelCoolingCalculator::CreditCostForNextLevel, &M::CoolingLevel,
       true, 5, 0, 5},
      {"cooling credit C5 research 10", &PersonnelCoolingCalculator::CreditCostForNextLevel,
       &M::CoolingLevel, true, 5, 10, 4},
      {"armor cash R59", &PersonnelArmorCalculator::CostForNextLevel, &M::DefenseLevel, false, 59,
       0, 225391},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& levels = c.credit ? CreditLevels() : RoundLevels();
    // All cases share one fixture, so the levels of the case before must be cleared before the
    // single level of this one is set.
    levels = {};
    levels.*c.field = c.level;
    // The research line of the other wallet is set to 30 below, a factor of 0.7. A price that read
    // the wrong line would show it: personnel cash at R0 would be 12.5 x 0.7 = 8.75, so 9 instead
    // of 12.
    ResearchLevels() = {};
    // Each wallet is discounted only by its own research line.
    (c.credit ? ResearchLevels().UpgradeCreditCost : ResearchLevels().UpgradeMoneyCost) =
        c.costResearchLevel;
    (c.credit ? ResearchLevels().UpgradeMoneyCost : ResearchLevels().UpgradeCreditCost) = 30;
    // Personnel credit at C1 is 13 x 1.3 = 16.9, rounded to 17. Cooling cash at R5 costs 7, and
    // with cost research 10 the factor 0.9 brings it to 6.
    EXPECT_EQ(c.price(), c.expected);
  }
}

// The discount factor is formed in float, product rounded before the difference; a
// fused multiply-add gives 0.26000002 at 74 and 0.78000003 at 22.
TEST_F(PricesTest, CostResearchFactorIsSinglePrecisionWithoutFusion) {
  struct Case {
    float level;
    float expected;
  };
  // At level 74 the float product is 0.74 and 1 - 0.74 gives 0.25999999, the float nearest to
  // 0.26. The long literals spell out the float that must come back.
  const Case cases[] = {
      {0, 1.0f}, {10, 0.8999999761581421f}, {22, 0.7799999713897705f}, {74, 0.25999999046325684f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ResearchLevels().UpgradeMoneyCost = c.level;
    ResearchLevels().UpgradeCreditCost = c.level;
    // The cash and credit lines share one formula, so the same level must give the same factor in
    // both.
    EXPECT_EQ(Calculators::ResearchUpgradeCashCostCalculator::CurrentResearchMultiplier(),
              c.expected);
    EXPECT_EQ(Calculators::ResearchUpgradeCreditCostCalculator::CurrentResearchMultiplier(),
              c.expected);
  }
}

TEST(BaseCalculationsTest, ResearchPriceHasNoDiscountAndDurationRoundsInFloat) {
  // The exponent is level + 1: 32 x 1.8^17 is 699491, while 1.8^16 would give about 388606. Even
  // the first level is therefore charged with one growth step.
  EXPECT_EQ(BaseCalculations::ResearchCostForNextLevel(32, 16, static_cast<double>(1.8f)), 699491);
  EXPECT_EQ(BaseCalculations::ResearchTimeForNextLevel(15, 0, 1.9f), 15.0f);
  // A duration is base x (level + 1)^exponent: 15 x 4^1.9 is about 208.9, rounded to 209. At level
  // 0 the power is 1, which leaves the base of 15.
  EXPECT_EQ(BaseCalculations::ResearchTimeForNextLevel(15, 3, 1.9f), 209.0f);
}

TEST(BaseCalculationsTest, ReductionsAreSinglePrecisionPowersOfPoint97) {
  EXPECT_EQ(BaseCalculations::GetArmorReduction(0), 1.0f);
  EXPECT_EQ(BaseCalculations::GetArmorReduction(10), 0.737424373626709f);
  EXPECT_EQ(BaseCalculations::GetHeatReduction(1), 0.97f);
  // The argument may be a fraction, so this has to be a real power and not a repeated
  // multiplication. 0.03 is also the value the rad reduction line gives at its first level.
  EXPECT_EQ(BaseCalculations::GetRadReduction(0.03f), 0.9990866184234619f);
}

}  // namespace
}  // namespace OvreluxTest
