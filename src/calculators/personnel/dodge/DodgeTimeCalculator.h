/*
 * Computes how long a dodge lasts: a base of one second plus a step per level, scaled by a shared
 * effect factor. The level total comes from UpgradeLine, which reads the costs, cap and
 * saved-level field here. No research factor enters the result.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line DodgeTime.
class DodgeTimeCalculator : public UpgradeLine<DodgeTimeCalculator> {
 public:
  static constexpr std::string_view Name = "Dodge Time";
  static constexpr std::string_view Description = "How long personnel avoid damage";
  static constexpr float DefaultDodgeTime = 1.0f;
  static constexpr float TimePerLevel = 0.05f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.15f);
  static constexpr std::int32_t MaxLevel = 81;
  static constexpr double BaseCreditCost = 7;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.22f);

  // Seconds a successful dodge lasts.
  static float DodgeTime() {
    // Twenty levels give 2 s; an effect factor of 1.5 makes it 3 s. The Effects qualifier is
    // required, as a plain DodgeTime would name this method.
    return (DefaultDodgeTime + TimePerLevel * TotalLevel()) * Effects::DodgeTime;
  }
  static float CashDodgeTime() { return CashPart(); }
  static float CreditDodgeTime() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::DodgeTimeLevel;
  static constexpr float EffectPerLevel = TimePerLevel;
};

}  // namespace Calculators
