#pragma once

#include "core/CoreState.h"

namespace Core {

// Which of the round's gem power-ups are on, and the factors that regeneration and
// cooling give while on: plain state that the worker calculators and the power-up
// texts read. RoundUpgrades buys the power-ups and turns them off at the round's end;
// its flags are these.
class GemPowerUps {
 public:
  static constexpr float RegenUpgradeAmount = 1.2f;
  static constexpr float CoolingUpgradeAmount = 1.2f;

  static inline bool& regenEnabled = coreState.powerUps.regenEnabled;
  static inline bool& coolingEnabled = coreState.powerUps.coolingEnabled;
  static inline bool& heatEnabled = coreState.powerUps.heatEnabled;
  static inline bool& reviveEnabled = coreState.powerUps.reviveEnabled;

  // Regeneration factor: RegenUpgradeAmount while that power-up is on, else 1.
  static float RegenEffect() { return regenEnabled ? RegenUpgradeAmount : 1.0f; }
  // Cooling factor: CoolingUpgradeAmount while that power-up is on, else 1.
  static float CoolingEffect() { return coolingEnabled ? CoolingUpgradeAmount : 1.0f; }
};

}  // namespace Core
