#pragma once

#include <cstdint>

#include "core/gems/GemPowerUps.h"
#include "round/enums/RoundUpgradeType.h"

namespace Round {

// The round's gem power-ups: buying them and turning them off. Which are on in this
// round and the factors the worker calculators read are GemPowerUps' plain state,
// which the flags and factors here name. Never saved; every flag goes off at the
// round's end.
class RoundUpgrades {
 public:
  static constexpr float RegenUpgradeAmount = Core::GemPowerUps::RegenUpgradeAmount;
  static constexpr float CoolingUpgradeAmount = Core::GemPowerUps::CoolingUpgradeAmount;
  // Prices in gems.
  static constexpr std::int32_t RegenUpgradeCost = 1;
  static constexpr std::int32_t CoolingUpgradeCost = 1;
  static constexpr std::int32_t HeatUpgradeCost = 2;
  static constexpr std::int32_t ReviveUpgradeCost = 3;

  static inline bool& regenUgpradeEnabled = Core::GemPowerUps::regenEnabled;
  static inline bool& coolingUgpradeEnabled = Core::GemPowerUps::coolingEnabled;
  static inline bool& heatUgpradeEnabled = Core::GemPowerUps::heatEnabled;
  static inline bool& reviveUgpradeEnabled = Core::GemPowerUps::reviveEnabled;

  // Regeneration factor: RegenUpgradeAmount while that power-up is on, else 1.
  static float RegenEffect() { return Core::GemPowerUps::RegenEffect(); }
  // Cooling factor: CoolingUpgradeAmount while that power-up is on, else 1.
  static float CoolingEffect() { return Core::GemPowerUps::CoolingEffect(); }

  static bool RegenUpgradeActive() { return regenUgpradeEnabled; }
  static bool CoolingUgpradeActive() { return coolingUgpradeEnabled; }
  static bool HeatUgpradeActive() { return heatUgpradeEnabled; }
  static bool ReviveUgpradeActive() { return reviveUgpradeEnabled; }

  // Buys a power-up with gems during a round: regeneration and cooling stay on until
  // the round's end (GemPowerupPurchased), the heat power-up halves the heat's size
  // once, the revive brings every worker back (ReviveEvent). Returns false and
  // changes nothing when the gems are short, no round is running, or the type is
  // unknown.
  static bool BuyUpgrade(Round::RoundUpgradeType upgradeType);

  // Round's end: all four flags off.
  static void Reset();
};

}  // namespace Round
