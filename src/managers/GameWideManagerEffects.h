#pragma once

#include <memory>
#include <vector>

#include "core/enums/AbilityType.h"
#include "core/models/ManagerCardsModel.h"
#include "platform/engine/Routine.h"

namespace Assets::QuorvaneStudioBoilerPlate::Managers {

// The game-wide values the equipped manager cards add, one per ability kind: ten
// multipliers (base 1) and eight extra upgrade levels (base 0). The calculators read
// them every time they compute. All are 0 until the first rebuild sets the bases.
class GameWideManagerEffects {
 public:
  using CardList = std::vector<std::shared_ptr<Scripts::Models::ManagerModel>>;

  // The one end-of-frame wait the rebuilds share.
  static inline const Platform::WaitForEndOfFrame waitForEndOfFrame{};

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

  // The rebuild over the equipped cards, one card per step: the first step sets the
  // bases and adds the first card at once; each further card is added one end of
  // frame later. Empty entries are skipped. A card adds, for each of its abilities,
  // the kind's value per star x its stars. The list is read by position at each step,
  // so it must outlive the routine: the card controller runs it over its live list
  // and stops it before a new one starts and when it goes away.
  static Platform::Routine CalculateGameWideEffects(const CardList* AssignedCard);
  // What one card adds (the step of a rebuild).
  static void AddCardEffects(const Scripts::Models::ManagerModel& card);

  // Back to the process-start state: all 0 (tests).
  static void ResetStatics();
};

}  // namespace Assets::QuorvaneStudioBoilerPlate::Managers
