#pragma once

#include <memory>
#include <vector>

#include "calculators/ManagerEffectValues.h"
#include "core/enums/AbilityType.h"
#include "core/models/ManagerCardsModel.h"
#include "platform/engine/Routine.h"

namespace Managers {

// The game-wide values the equipped manager cards add, one per ability kind: ten
// multipliers (base 1) and eight extra upgrade levels (base 0), and their rebuild from
// the cards. The calculators read them every time they compute. All are 0 until the
// first rebuild sets the bases.
class GameWideManagerEffects {
 public:
  using CardList = std::vector<std::shared_ptr<Core::ManagerModel>>;

  // The one end-of-frame wait the rebuilds share.
  static inline const Platform::WaitForEndOfFrame waitForEndOfFrame{};

  // The values themselves are the calculators' ManagerEffectValues; these name them.
  using Values = Calculators::ManagerEffectValues;
  static inline float& ArmorPercent = Values::ArmorPercent;
  static inline float& HealthPercent = Values::HealthPercent;
  static inline float& HealthRegenPercent = Values::HealthRegenPercent;
  static inline float& CoolingPercent = Values::CoolingPercent;
  static inline float& MaxHeatPercent = Values::MaxHeatPercent;
  static inline float& CreditGrowthPercent = Values::CreditGrowthPercent;
  static inline float& MoneyGrowthPercent = Values::MoneyGrowthPercent;
  static inline float& CriticalCoolingAmount = Values::CriticalCoolingAmount;
  static inline float& DodgeTime = Values::DodgeTime;
  static inline float& SpeedTime = Values::SpeedTime;
  static inline float& PlusArmor = Values::PlusArmor;
  static inline float& PlusHealth = Values::PlusHealth;
  static inline float& PlusHealthRegen = Values::PlusHealthRegen;
  static inline float& PlusCooling = Values::PlusCooling;
  static inline float& PlusSpeed = Values::PlusSpeed;
  static inline float& PlusCreditGrowth = Values::PlusCreditGrowth;
  static inline float& PlusCashGrowth = Values::PlusCashGrowth;
  static inline float& PlusMaxHeat = Values::PlusMaxHeat;

  // The first step of a rebuild: the ten multipliers to 1, the eight extra levels to 0.
  static void SetBases();
  // Adds the effect to the value of that ability kind; NONE and unknown kinds change
  // nothing.
  static void AddAbilityEffect(Core::AbilityType abilityType, float effect);

  // The rebuild over the equipped cards, one card per step: the first step sets the
  // bases and adds the first card at once; each further card is added one end of
  // frame later. Empty entries are skipped. A card adds, for each of its abilities,
  // the kind's value per star x its stars. The list is read by position at each step,
  // so it must outlive the routine: the card controller runs it over its live list
  // and stops it before a new one starts and when it goes away.
  static Platform::Routine CalculateGameWideEffects(const CardList* AssignedCard);
  // What one card adds (the step of a rebuild).
  static void AddCardEffects(const Core::ManagerModel& card);

  // Back to the process-start state: all 0 (tests).
  static void ResetStatics();
};

}  // namespace Managers
