/*
 * Turns the level of the radiation reduction upgrade into an exponent that slows radiation growth.
 * It holds no state of its own: the level comes from UpgradeLine, which receives this class as its
 * template argument.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line SlowRadGrowthRate.
class ReactorRadReductionCalculator : public UpgradeLine<ReactorRadReductionCalculator> {
 public:
  static constexpr std::string_view Name = "Rad Reduction";
  static constexpr std::string_view Description = "Reduces radiation growth rate";
  static constexpr float DefaultRadReduction = 0.0f;
  static constexpr float RadReductionPerLevel = 0.03f;
  static constexpr double BaseCost = 3;
  // The float is widened, which makes it about 1.1399999857; writing 1.14 as a double would change
  // the value.
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.14f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.23f);

  // Exponent of the radiation growth factor 0.97^x.
  static float TotalReduction() {
    // Linear in the level: TotalLevel 100 gives 0.03 * 100 = 3, a growth factor of 0.97^3, or
    // about 0.913.
    return DefaultRadReduction + RadReductionPerLevel * TotalLevel();
  }
  static float CashAmount() { return CashPart(); }
  static float CreditAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::RadReduction;
  static constexpr float EffectPerLevel = RadReductionPerLevel;
};

}  // namespace Calculators
