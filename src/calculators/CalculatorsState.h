#pragma once

#include <memory>

#include "core/models/CreditUpgradesModel.h"

namespace Calculators {

// What the calculators keep between calls, in one place. The classes reach their part
// through their own static members, which name the fields here
// (`CurrentRoundData::currentRoundData`, `ManagerEffectValues::ArmorPercent`).
// `ResetCalculatorsState` puts all of it back as at process start. Kept elsewhere:
// the wallets the buys use (`UpgradeWallets`, set by the app) and `LevelChanges::count`,
// which only ever grows, so that what is kept against it is never taken as current.
struct CalculatorsState {
  // The game-wide values the equipped manager cards add (ManagerEffectValues).
  struct ManagerEffects {
    float ArmorPercent = 0;
    float HealthPercent = 0;
    float HealthRegenPercent = 0;
    float CoolingPercent = 0;
    float MaxHeatPercent = 0;
    float CreditGrowthPercent = 0;
    float MoneyGrowthPercent = 0;
    float CriticalCoolingAmount = 0;
    float DodgeTime = 0;
    float SpeedTime = 0;
    float PlusArmor = 0;
    float PlusHealth = 0;
    float PlusHealthRegen = 0;
    float PlusCooling = 0;
    float PlusSpeed = 0;
    float PlusCreditGrowth = 0;
    float PlusCashGrowth = 0;
    float PlusMaxHeat = 0;
  };

  // The running round's cash-bought upgrade levels (CurrentRoundData).
  std::shared_ptr<Core::CreditUpgradesModel> currentRoundData =
      std::make_shared<Core::CreditUpgradesModel>();
  ManagerEffects managerEffects;
};

extern CalculatorsState calculatorsState;

// Back to the process-start state: a fresh all-zero round record, every manager
// effect 0.
void ResetCalculatorsState();

}  // namespace Calculators
