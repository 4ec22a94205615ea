/*
 * Computes how long a speed boost lasts and holds the speed factor that applies meanwhile. Levels
 * lengthen the boost but leave its strength alone, since the factor is a constant. UpgradeLine
 * provides the level total and reads the costs, cap and saved-level field from this class.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line SpeedTime.
class SpeedBoostTimeCalculator : public UpgradeLine<SpeedBoostTimeCalculator> {
 public:
  static constexpr std::string_view Name = "Speed Time";
  static constexpr std::string_view Description = "How long personnel have boost to speed";
  static constexpr float DefaultSpeedTime = 1.0f;
  static constexpr float TimePerLevel = 0.05f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.11f);
  static constexpr std::int32_t MaxLevel = 81;
  // Factor on a worker's speed while a boost is active.
  static constexpr float DoubleSpeedAmount = 2.0f;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.21f);

  // Seconds a speed boost lasts.
  static float SpeedTime() {
    // Forty levels give 1 + 2 = 3 s; an effect factor of 2 makes it 6 s. The factor scales the
    // first second too. Without the Effects qualifier, SpeedTime would name this method.
    return (DefaultSpeedTime + TimePerLevel * TotalLevel()) * Effects::SpeedTime;
  }
  static float CashSpeedBoostTime() { return CashPart(); }
  static float CreditSpeedBoostTime() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::SpeedBoostTimeLevel;
  static constexpr float EffectPerLevel = TimePerLevel;
};

}  // namespace Calculators
