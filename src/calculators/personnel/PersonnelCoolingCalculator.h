/*
 * Computes the cooling of one delivery from the level total and three separate multipliers:
 * research, the shared effect percentage and the gem power-up. Since they multiply each other, two
 * factors of 2 give four times the cooling. UpgradeLine reads the constants and the saved-level
 * field here and provides the levels. A critical hit is not part of this value.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchCoolingAmountCalculator.h"
#include "core/gems/GemPowerUps.h"

namespace Calculators {

// Upgrade line CoolingAmount.
class PersonnelCoolingCalculator : public UpgradeLine<PersonnelCoolingCalculator> {
 public:
  static constexpr std::string_view Name = "Cooling";
  static constexpr std::string_view Description =
      "How much your personnel cool the reactor per trip";
  static constexpr float DefaultCooling = 1.0f;
  static constexpr float CoolingPerLevel = 0.3f;
  static constexpr double BaseCost = 4;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 3;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.07f);

  // The heat one delivery takes from the reactor.
  static float TotalCooling() {
    // Ten levels give 1 + 3 = 4 before the multipliers; a gem factor of 2 makes that 8.
    return (DefaultCooling + CoolingPerLevel * TotalLevel()) *
           Calculators::ResearchCoolingAmountCalculator::CurrentResearchMultiplier() *
           Effects::CoolingPercent * Core::GemPowerUps::CoolingEffect();
  }
  static float CashCooling() { return CashPart(); }
  static float CreditCooling() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::CoolingLevel;
  static constexpr float EffectPerLevel = CoolingPerLevel;
  // Returned by reference, so a write through it changes the shared effect value itself.
  static float& ExtraLevels() { return Effects::PlusCooling; }
};

}  // namespace Calculators
