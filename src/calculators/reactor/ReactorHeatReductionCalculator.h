/*
 * Turns the level of the heat reduction upgrade into an exponent that slows heat growth. The class
 * passes itself to UpgradeLine as the template argument, so the base can read these constants at
 * compile time.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line SlowHeatGrowthRate.
class ReactorHeatReductionCalculator : public UpgradeLine<ReactorHeatReductionCalculator> {
 public:
  static constexpr std::string_view Name = "Heat Reduction";
  static constexpr std::string_view Description = "Reduces heat growth rate";
  static constexpr float DefaultHeatReduction = 0.0f;
  static constexpr float HeatReductionPerLevel = 0.02f;
  static constexpr double BaseCost = 3;
  // Widened from float, so the value is about 1.1000000238, not the double 1.1.
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.23f);

  // Exponent of the heat growth factor 0.97^x.
  static float TotalReduction() {
    // At TotalLevel 50 this gives 0.02 * 50 = 1, so the growth factor is 0.97; an exponent of 0
    // leaves growth unslowed.
    return DefaultHeatReduction + HeatReductionPerLevel * TotalLevel();
  }
  static float CashAmount() { return CashPart(); }
  static float CreditAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::HeatReduction;
  static constexpr float EffectPerLevel = HeatReductionPerLevel;
};

}  // namespace Calculators
