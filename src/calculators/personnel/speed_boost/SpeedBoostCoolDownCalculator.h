/*
 * Computes the wait between speed-boost tries by taking a fixed step per level off ten seconds. It
 * reads the level total from UpgradeLine and keeps no timer, so the caller tracks the time that
 * has passed.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line SpeedCoolDown.
class SpeedBoostCoolDownCalculator : public UpgradeLine<SpeedBoostCoolDownCalculator> {
 public:
  static constexpr std::string_view Name = "Speed Cooldown";
  static constexpr std::string_view Description =
      "How long it takes for the speed chance to recharge. personnel can't speed up during their "
      "cooldown time";
  static constexpr float DefaultCooldownTime = 10.0f;
  static constexpr float TimeLessPerLevel = 0.02f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  // The formula has no lower limit of its own, so this cap guards it: raised past 500, it would
  // allow waits of zero or less.
  static constexpr std::int32_t MaxLevel = 250;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.2f);

  // Seconds between speed-boost tries; not clamped (the cap stops it at 5.02 s).
  static float SpeedCooldown() { return DefaultCooldownTime - TimeLessPerLevel * TotalLevel(); }
  // Despite the similar name, this returns the base's cash part, not the constant
  // TimeLessPerLevel.
  static float CashTimeLessPerLevel() { return CashPart(); }
  static float CreditTimeLessPerLevel() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::SpeedBoostCoolDownLevel;
  static constexpr float EffectPerLevel = TimeLessPerLevel;
};

}  // namespace Calculators
