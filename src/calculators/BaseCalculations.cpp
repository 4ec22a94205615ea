/*
 * Turns a level or amount into a price, duration or reduction factor by raising one number to a
 * power. Cash and credit prices share one path and differ only in the research multiplier, read
 * anew on each call. Research prices skip that multiplier.
 */
#include "calculators/BaseCalculations.h"

#include <cmath>

#include "calculators/FloatMath.h"
#include "calculators/research/ResearchLines.h"

namespace Calculators {

double BaseCalculations::DiscountedPrice(double baseCost, double level, double growth,
                                         float discount) {
  // Level 0 already pays one growth step: base 10, growth 1.25 and discount 1 give 12.5, which
  // rounds to 12.
  double price = std::pow(growth, level + 1.0);
  price = price * baseCost;
  price = price * static_cast<double>(discount);
  return RoundHalfEven(price);
}

double BaseCalculations::RoundCostForNextLevel(double baseCost, double roundLevel,
                                               double costForNextLevel) {
  return DiscountedPrice(
      baseCost, roundLevel, costForNextLevel,
      Calculators::ResearchUpgradeCashCostCalculator::CurrentResearchMultiplier());
}

double BaseCalculations::CreditCostForNextLevel(double baseCost, double roundLevel,
                                                double costForNextLevel) {
  return DiscountedPrice(
      baseCost, roundLevel, costForNextLevel,
      Calculators::ResearchUpgradeCreditCostCalculator::CurrentResearchMultiplier());
}

double BaseCalculations::ResearchCostForNextLevel(double baseCost, double roundLevel,
                                                  double costForNextLevel) {
  double price = std::pow(costForNextLevel, roundLevel + 1.0);
  price = price * baseCost;
  return RoundHalfEven(price);
}

float BaseCalculations::ResearchTimeForNextLevel(float baseTime, float level,
                                                 float timeIncreasePerLevel) {
  const float levels = level + 1.0f;
  // The level is the base here, not the exponent, so time grows as a power of it: base time 60,
  // level 1, exponent 2 give 240.
  const float power = Pow32(levels, timeIncreasePerLevel);
  const float seconds = power * baseTime;
  return RoundHalfEven(seconds);
}

float BaseCalculations::GetArmorReduction(float reductionAmount) {
  // Amount 0 gives 1, no reduction; amount 2 gives about 0.941.
  return Pow32(ReductionPerAmount, reductionAmount);
}

float BaseCalculations::GetRadReduction(float reductionAmount) {
  return Pow32(ReductionPerAmount, reductionAmount);
}

float BaseCalculations::GetHeatReduction(float reductionAmount) {
  return Pow32(ReductionPerAmount, reductionAmount);
}

}  // namespace Calculators
