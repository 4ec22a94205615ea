#pragma once

#include "calculators/CalculatorsState.h"

namespace Calculators {

// The game-wide values that the equipped manager cards add, one per ability kind, as
// the calculators read them on every computation: ten multipliers (base 1) and eight
// extra upgrade levels (base 0). Plain state: the managers' GameWideManagerEffects
// rebuilds it from the cards and names the same values. All are 0 until the first
// rebuild sets the bases. They live in calculatorsState.
struct ManagerEffectValues {
  static inline float& ArmorPercent = calculatorsState.managerEffects.ArmorPercent;
  static inline float& HealthPercent = calculatorsState.managerEffects.HealthPercent;
  static inline float& HealthRegenPercent = calculatorsState.managerEffects.HealthRegenPercent;
  static inline float& CoolingPercent = calculatorsState.managerEffects.CoolingPercent;
  static inline float& MaxHeatPercent = calculatorsState.managerEffects.MaxHeatPercent;
  static inline float& CreditGrowthPercent = calculatorsState.managerEffects.CreditGrowthPercent;
  static inline float& MoneyGrowthPercent = calculatorsState.managerEffects.MoneyGrowthPercent;
  static inline float& CriticalCoolingAmount =
      calculatorsState.managerEffects.CriticalCoolingAmount;
  static inline float& DodgeTime = calculatorsState.managerEffects.DodgeTime;
  static inline float& SpeedTime = calculatorsState.managerEffects.SpeedTime;
  static inline float& PlusArmor = calculatorsState.managerEffects.PlusArmor;
  static inline float& PlusHealth = calculatorsState.managerEffects.PlusHealth;
  static inline float& PlusHealthRegen = calculatorsState.managerEffects.PlusHealthRegen;
  static inline float& PlusCooling = calculatorsState.managerEffects.PlusCooling;
  static inline float& PlusSpeed = calculatorsState.managerEffects.PlusSpeed;
  static inline float& PlusCreditGrowth = calculatorsState.managerEffects.PlusCreditGrowth;
  static inline float& PlusCashGrowth = calculatorsState.managerEffects.PlusCashGrowth;
  static inline float& PlusMaxHeat = calculatorsState.managerEffects.PlusMaxHeat;
};

}  // namespace Calculators
