#pragma once

namespace Calculators {

// The game-wide values that the equipped manager cards add, one per ability kind, as
// the calculators read them on every computation: ten multipliers (base 1) and eight
// extra upgrade levels (base 0). Plain state: the managers' GameWideManagerEffects
// rebuilds it from the cards and names the same values. All are 0 until the first
// rebuild sets the bases.
struct ManagerEffectValues {
  static inline float ArmorPercent = 0;
  static inline float HealthPercent = 0;
  static inline float HealthRegenPercent = 0;
  static inline float CoolingPercent = 0;
  static inline float MaxHeatPercent = 0;
  static inline float CreditGrowthPercent = 0;
  static inline float MoneyGrowthPercent = 0;
  static inline float CriticalCoolingAmount = 0;
  static inline float DodgeTime = 0;
  static inline float SpeedTime = 0;
  static inline float PlusArmor = 0;
  static inline float PlusHealth = 0;
  static inline float PlusHealthRegen = 0;
  static inline float PlusCooling = 0;
  static inline float PlusSpeed = 0;
  static inline float PlusCreditGrowth = 0;
  static inline float PlusCashGrowth = 0;
  static inline float PlusMaxHeat = 0;
};

}  // namespace Calculators
