/*
 * Computes the chance of a speed boost in percent and draws against it. CheckSpeedBoost passes the
 * function itself, so levels gained since the last draw count at once. A success only returns
 * true: the boost's length, its speed factor and the wait before the next try come from other
 * calculators or the caller.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/PercentChance.h"
#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line SpeedChance.
class SpeedBoostChanceCalculator : public UpgradeLine<SpeedBoostChanceCalculator> {
 public:
  static constexpr std::string_view Name = "Speed Chance";
  static constexpr std::string_view Description = "Chance for personnel to move at double speed";
  static constexpr float DefaultSpeedBoostPercent = 1.0f;
  static constexpr float SpeedBoostPercentPerLevel = 0.1f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 500;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.15f);
  static constexpr double BaseCreditCost = 5;

  // Percent chance of a speed boost.
  static float SpeedBoostPercentChance() {
    // Thirty levels give 1 + 3 = 4 percent. The draw must lie strictly below the result, so at 4.0
    // a draw of 3 succeeds and a draw of 4 fails.
    return DefaultSpeedBoostPercent + SpeedBoostPercentPerLevel * TotalLevel();
  }
  // One draw from 0 to 99: true when the percentage is above it.
  static bool CheckSpeedBoost() { return CheckPercentChance(&SpeedBoostPercentChance); }
  static float CashSpeedBoostChance() { return CashPart(); }
  static float CreditSpeedBoostChance() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::SpeedBoostChanceLevel;
  static constexpr float EffectPerLevel = SpeedBoostPercentPerLevel;
};

}  // namespace Calculators
