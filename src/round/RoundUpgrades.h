#pragma once

namespace Assets::Scripts::Controllers::RoundControllers {

// The round's gem power-ups: which are on in this round and the factors the worker
// calculators read. Never saved; every flag goes off at the round's end.
class RoundUpgrades {
 public:
  static constexpr float RegenUpgradeAmount = 1.2f;
  static constexpr float CoolingUpgradeAmount = 1.2f;

  static bool regenUgpradeEnabled;
  static bool coolingUgpradeEnabled;
  static bool heatUgpradeEnabled;
  static bool reviveUgpradeEnabled;

  // Regeneration factor: RegenUpgradeAmount while that power-up is on, else 1.
  static float RegenEffect() { return regenUgpradeEnabled ? RegenUpgradeAmount : 1.0f; }
  // Cooling factor: CoolingUpgradeAmount while that power-up is on, else 1.
  static float CoolingEffect() { return coolingUgpradeEnabled ? CoolingUpgradeAmount : 1.0f; }

  // Round's end: all four flags off.
  static void Reset();
};

}  // namespace Assets::Scripts::Controllers::RoundControllers
