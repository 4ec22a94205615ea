#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/PercentChance.h"
#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line CriticalChance.
class CriticalCoolingChanceCalculator : public UpgradeLine<CriticalCoolingChanceCalculator> {
 public:
  static constexpr std::string_view Name = "Critical Cooling";
  static constexpr std::string_view Description = "Chance to do bonus cooling";
  static constexpr float DefaultCriticalDamagePercent = 1.0f;
  // Percentage points, not a fraction: 50 levels raise the chance from 1 to 2 percent, and 2500
  // levels bring it to 51.
  static constexpr float CriticalPercentPerLevel = 0.02f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2500;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr double BaseCreditCost = 5;

  // Percent chance that a delivery cools by the critical multiplier.
  static float CriticalDamagePercentChance() {
    // The draw test is strict: a chance of 1 beats a draw of 0 but not a draw of 1.
    return DefaultCriticalDamagePercent + CriticalPercentPerLevel * TotalLevel();
  }
  // One draw from 0 to 99: true when the percentage is above it.
  static bool CheckCriticalHitChance() { return CheckPercentChance(&CriticalDamagePercentChance); }
  static float CashCriticalCoolingChance() { return CashPart(); }
  static float CreditCriticalCoolingChance() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::CriticalCoolingChance;
  static constexpr float EffectPerLevel = CriticalPercentPerLevel;
};

}  // namespace
   // Calculators
