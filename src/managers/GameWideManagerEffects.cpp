/*
 * Turns the equipped cards into the game-wide effect values. One lookup maps an ability kind to
 * the value it feeds, and both adding and resetting go through it. A rebuild sets the bases, then
 * adds one card per step, so with several cards the values hold a partial sum for some frames.
 */
#include "managers/GameWideManagerEffects.h"

#include "managers/ManagerExtensions.h"

namespace Managers {

using Core::AbilityType;

namespace {

// The value of each ability kind, in AbilityType order; null for NONE.
float* ValueOf(AbilityType abilityType) {
  using E = GameWideManagerEffects;
  // The members are references, so these are the addresses of the calculators' own values. A new
  // ability kind needs a case here, or its effect is dropped and ResetStatics dereferences null.
  switch (abilityType) {
    case AbilityType::IncreaseArmorPercent:
      return &E::ArmorPercent;
    case AbilityType::IncreaseHealthPercent:
      return &E::HealthPercent;
    case AbilityType::IncreaseHealthRegenPercent:
      return &E::HealthRegenPercent;
    case AbilityType::IncreaseCoolingPercent:
      return &E::CoolingPercent;
    case AbilityType::IncreaseMaxHeatPercent:
      return &E::MaxHeatPercent;
    case AbilityType::IncreaseCreditGrowthPercent:
      return &E::CreditGrowthPercent;
    case AbilityType::IncreaseMoneyGrowthPercent:
      return &E::MoneyGrowthPercent;
    case AbilityType::IncreaseCriticalCoolingAmount:
      return &E::CriticalCoolingAmount;
    case AbilityType::IncreaseDodgeTime:
      return &E::DodgeTime;
    case AbilityType::IncreaseSpeedtime:
      return &E::SpeedTime;
    case AbilityType::PlusArmor:
      return &E::PlusArmor;
    case AbilityType::PlusHealth:
      return &E::PlusHealth;
    case AbilityType::PlusHealthRegen:
      return &E::PlusHealthRegen;
    case AbilityType::PlusCooling:
      return &E::PlusCooling;
    case AbilityType::PlusSpeed:
      return &E::PlusSpeed;
    case AbilityType::PlusCreditGrowth:
      return &E::PlusCreditGrowth;
    case AbilityType::PlusCashGrowth:
      return &E::PlusCashGrowth;
    case AbilityType::PlusMaxHeat:
      return &E::PlusMaxHeat;
    case AbilityType::NONE:
      break;
  }
  // Reached for NONE and for numbers outside the enumeration; AddAbilityEffect tests for it.
  return nullptr;
}

}  // namespace

void GameWideManagerEffects::SetBases() {
  ArmorPercent = 1;
  HealthPercent = 1;
  HealthRegenPercent = 1;
  CoolingPercent = 1;
  MaxHeatPercent = 1;
  CreditGrowthPercent = 1;
  MoneyGrowthPercent = 1;
  CriticalCoolingAmount = 1;
  DodgeTime = 1;
  SpeedTime = 1;
  PlusArmor = 0;
  PlusHealth = 0;
  PlusHealthRegen = 0;
  PlusCooling = 0;
  PlusSpeed = 0;
  PlusCreditGrowth = 0;
  PlusCashGrowth = 0;
  PlusMaxHeat = 0;
}

void GameWideManagerEffects::AddAbilityEffect(AbilityType abilityType, float effect) {
  if (float* value = ValueOf(abilityType)) *value += effect;
}

void GameWideManagerEffects::AddCardEffects(const Core::ManagerModel& card) {
  const float stars = static_cast<float>(card.StarLevel);
  for (AbilityType ability : {card.AbilityOne, card.AbilityTwo, card.AbilityThree}) {
    if (!Core::IsEffectKind(ability)) continue;
    // At 0.05 per star a 3-star card adds 0.15, taking a multiplier from 1 to 1.15. Cards add up
    // and do not multiply each other.
    AddAbilityEffect(ability, ManagerExtensions::GetAbilityLevelPerStar(ability) * stars);
  }
}

Platform::Routine GameWideManagerEffects::CalculateGameWideEffects(const CardList* AssignedCard) {
  SetBases();
  // The size is read again after each wait, so a list that has become shorter ends the loop
  // instead of being read past its end.
  for (std::size_t next = 0; AssignedCard != nullptr && next < AssignedCard->size(); ++next) {
    const auto& card = (*AssignedCard)[next];
    if (!card) continue;
    AddCardEffects(*card);
    co_await waitForEndOfFrame;
  }
}

void GameWideManagerEffects::ResetStatics() {
  // Starts at 1 because kind 0 has no value to point to.
  for (int kind = 1; kind <= Core::kAbilityTypeLast; ++kind) {
    *ValueOf(static_cast<AbilityType>(kind)) = 0;
  }
}

}  // namespace Managers
