#pragma once

namespace Calculators {

// The price, duration and reduction formulas shared by the upgrade and research lines.
// Prices are computed in double from single-precision constants widened unchanged and
// rounded half to even; durations and reductions are single precision.
class BaseCalculations {
 public:
  // The factor that armor, radiation reduction and heat reduction raise to their amount.
  static constexpr float ReductionPerAmount = 0.97f;

  // Cash price of the next round level: growth^(level + 1) x base x the cash-cost
  // research factor, rounded half to even. The third argument is the growth.
  static double RoundCostForNextLevel(double baseCost, double roundLevel, double costForNextLevel);
  // Credit price of the next credit level (level passed as roundLevel), with the
  // credit-cost research factor.
  static double CreditCostForNextLevel(double baseCost, double roundLevel, double costForNextLevel);
  // Price of the next research level: growth^(level + 1) x base, rounded half to even.
  static double ResearchCostForNextLevel(double baseCost, double roundLevel,
                                         double costForNextLevel);
  // Research duration in whole seconds: (level + 1)^exponent x base time, all in single
  // precision, rounded half to even.
  static float ResearchTimeForNextLevel(float baseTime, float level, float timeIncreasePerLevel);

  // 0.97 raised to the amount, in single precision.
  static float GetArmorReduction(float reductionAmount);
  static float GetRadReduction(float reductionAmount);
  static float GetHeatReduction(float reductionAmount);

  // growth^(level + 1) x base x discount, rounded half to even: an upgrade price.
  static double DiscountedPrice(double baseCost, double level, double growth, float discount);
};

}  // namespace Calculators
