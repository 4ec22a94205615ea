/*
 * Computes the dodge chance in percent and draws against it. CheckDodgeDamage hands over the
 * function, not a number, so the percentage is worked out from the levels of that moment. No
 * research or effect multiplier applies, and the cooldown between tries is not checked here.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/PercentChance.h"
#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line DodgeChance.
class DodgeChanceCalculator : public UpgradeLine<DodgeChanceCalculator> {
 public:
  static constexpr std::string_view Name = "Dodge Chance";
  static constexpr std::string_view Description =
      "Chance to avoid radiation damage. Does it make sense? Yes.";
  static constexpr float DefaultDodgeDamagePercent = 1.0f;
  static constexpr float DodgePercentPerLevel = 0.1f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 500;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.21f);

  // Percent chance to dodge damage.
  static float DodgeDamagePercentChance() {
    // The result is in percent, not a fraction: ten levels give 2, and 500 would give 51. The
    // comparison is strict, so a draw of 1 fails at 1.0 percent but passes at 1.1.
    return DefaultDodgeDamagePercent + DodgePercentPerLevel * TotalLevel();
  }
  // One draw from 0 to 99: true when the percentage is above it.
  static bool CheckDodgeDamage() { return CheckPercentChance(&DodgeDamagePercentChance); }
  static float CashDodgeChance() { return CashPart(); }
  static float CreditDodgeChance() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::DodgeChanceLevel;
  static constexpr float EffectPerLevel = DodgePercentPerLevel;
};

}  // namespace Calculators
