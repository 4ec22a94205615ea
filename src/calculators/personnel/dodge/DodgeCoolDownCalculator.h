/*
 * Computes the wait between dodge tries, which gets shorter with each level. UpgradeLine provides
 * the level total and reads the constants from this class. No timer is kept here: a caller gets a
 * length in seconds and must do the counting itself.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line DodgeCoolDown.
class DodgeCoolDownCalculator : public UpgradeLine<DodgeCoolDownCalculator> {
 public:
  static constexpr std::string_view Name = "Dodge Cooldown";
  static constexpr std::string_view Description =
      "How long it takes for the dodge chance to recharge. personnel can't dodge during their "
      "cooldown time";
  static constexpr float DefaultCooldownTime = 10.0f;
  static constexpr float TimeLessPerLevel = 0.02f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.12f);
  // Keeps the wait positive: 249 levels give 10 - 4.98 = 5.02 s, while 500 would reach zero and
  // more would go negative.
  static constexpr std::int32_t MaxLevel = 250;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.2f);

  // Seconds between dodge tries; not clamped (the cap stops it at 5.02 s).
  static float DodgeCooldown() { return DefaultCooldownTime - TimeLessPerLevel * TotalLevel(); }
  static float CashDodgeCoolDown() { return CashPart(); }
  static float CreditDodgeCoolDown() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::DodgeCoolDownLevel;
  // Stored as a positive number; the minus sign is in DodgeCooldown.
  static constexpr float EffectPerLevel = TimeLessPerLevel;
};

}  // namespace Calculators
