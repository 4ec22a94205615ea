/*
 * Computes the multiplier for a critical delivery; whether a delivery is critical is decided
 * elsewhere. The level total comes from UpgradeLine, which reads this class's constants and
 * saved-level field. Research and an effect factor then scale the whole sum, including the
 * starting 1.0 that stands for normal cooling.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchCriticalDamageCalculator.h"

namespace Calculators {

// Upgrade line CriticalDamage.
class CriticalCoolingAmountCalculator : public UpgradeLine<CriticalCoolingAmountCalculator> {
 public:
  static constexpr std::string_view Name = "Critical Amount";
  static constexpr std::string_view Description = "The multiplier of cooling done";
  static constexpr float DefaultCriticalAmount = 1.0f;
  static constexpr float AmountPerLevel = 0.02f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.2f);
  static constexpr std::int32_t MaxLevel = 500;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.25f);

  // The cooling multiplier of a critical delivery.
  static float CriticalAmount() {
    // Fifty levels double the cooling: 1 + 0.02 * 50 = 2. The CriticalCoolingAmount in Effects is
    // a multiplier, while the field of the same name in CreditUpgradesModel holds a level; they
    // must not be swapped.
    return (DefaultCriticalAmount + AmountPerLevel * TotalLevel()) *
           Calculators::ResearchCriticalDamageCalculator::CurrentResearchMultiplier() *
           Effects::CriticalCoolingAmount;
  }
  static float CashCriticalCoolingAmount() { return CashPart(); }
  static float CreditCriticalCoolingAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::CriticalCoolingAmount;
  static constexpr float EffectPerLevel = AmountPerLevel;
};

}  // namespace
   // Calculators
