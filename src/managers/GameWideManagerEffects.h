#pragma once

#include "managers/enums/AbilityType.h"

namespace Assets::QuorvaneStudioBoilerPlate::Managers {

// The game-wide values the equipped manager cards add, one per ability kind: ten
// multipliers (base 1) and eight extra upgrade levels (base 0). The calculators read
// them every time they compute. All are 0 until the first rebuild sets the bases.
class GameWideManagerEffects {
 public:
  static float ArmorPercent;
  static float HealthPercent;
  static float HealthRegenPercent;
  static float CoolingPercent;
  static float MaxHeatPercent;
  static float CreditGrowthPercent;
  static float MoneyGrowthPercent;
  static float CriticalCoolingAmount;
  static float DodgeTime;
  static float SpeedTime;
  static float PlusArmor;
  static float PlusHealth;
  static float PlusHealthRegen;
  static float PlusCooling;
  static float PlusSpeed;
  static float PlusCreditGrowth;
  static float PlusCashGrowth;
  static float PlusMaxHeat;

  // The first step of a rebuild: the ten multipliers to 1, the eight extra levels to 0.
  static void SetBases();
  // Adds the effect to the value of that ability kind; NONE and unknown kinds change
  // nothing.
  static void AddAbilityEffect(Enums::AbilityType abilityType, float effect);

  // Back to the process-start state: all 0 (tests).
  static void ResetStatics();
};

}  // namespace Assets::QuorvaneStudioBoilerPlate::Managers
