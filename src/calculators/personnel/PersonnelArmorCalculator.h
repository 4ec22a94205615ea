/*
 * Computes a worker's armor as levels times a fixed step, scaled by research and an effect
 * percentage. UpgradeLine adds up the levels and reads the constants and the saved-level field
 * from this class. The result is an exponent for the damage factor, not a number of points to
 * subtract from damage.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchDefenseCalculator.h"

namespace Calculators {

// Upgrade line Defense.
class PersonnelArmorCalculator : public UpgradeLine<PersonnelArmorCalculator> {
 public:
  static constexpr std::string_view Name = "Armor";
  static constexpr std::string_view Description = "How much your personell resist damage";
  // Because the start is zero, the multipliers change nothing until there is at least one level.
  static constexpr float DefaultArmor = 0.0f;
  static constexpr float ArmorPerLevel = 0.2f;
  static constexpr double BaseCost = 4;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.2f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 3;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.2f);

  // A worker's armor; the damage it takes is scaled by 0.97^armor.
  static float TotalArmor() {
    // Ten levels with both multipliers at 1 give armor 2, so damage is scaled by 0.97^2, about
    // 0.941.
    return (DefaultArmor + ArmorPerLevel * TotalLevel()) *
           Calculators::ResearchDefenseCalculator::CurrentResearchMultiplier() *
           Effects::ArmorPercent;
  }
  static float CashArmor() { return CashPart(); }
  static float CreditArmor() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::DefenseLevel;
  static constexpr float EffectPerLevel = ArmorPerLevel;
  static float& ExtraLevels() { return Effects::PlusArmor; }
};

}  // namespace Calculators
