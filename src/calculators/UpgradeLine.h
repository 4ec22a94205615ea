#pragma once

#include <cstdint>

#include "calculators/BaseCalculations.h"
#include "calculators/CurrentRoundData.h"
#include "calculators/IUpgradeWallets.h"
#include "calculators/ManagerEffectValues.h"
#include "core/events/EventsController.h"
#include "core/models/CreditUpgradesModel.h"
#include "core/save/SaveGameController.h"

namespace Calculators {

// Counts the levels bought (with cash or credits) and researched in this process, so
// that numbers derived from the levels and kept for a frame know when to read them
// again.
struct LevelChanges {
  static inline std::uint64_t count = 0;
};

// The operations every upgrade line shares. A line derives from UpgradeLine<itself> and
// declares, besides its named constants (BaseCost, CostIncreasePerLevel, MaxLevel,
// BaseCreditCost, CreditCostIncreasePerLevel):
//   LevelField       its level in CreditUpgradesModel (round and saved records alike)
//   EffectPerLevel   its per-level effect constant, for the cash and credit parts
// and optionally:
//   ExtraLevels()        the manager extra levels added to its total level
//   RaiseCashBuyEvents() events a cash buy raises before InRoundPersonnelUpgraded
// Every value is recomputed from the live records on each call; nothing is cached.
template <class Line>
class UpgradeLine {
 public:
  // R: the level bought with cash in this round.
  static float RoundLevel() { return RoundLevels().*Line::LevelField; }
  // C: the level bought with credits, from the save.
  static float CreditLevel() { return CreditLevels().*Line::LevelField; }
  // T: R + C, plus the manager extra levels on the lines that have them.
  static float TotalLevel() {
    const float bought = RoundLevel() + CreditLevel();
    if constexpr (requires { Line::ExtraLevels(); }) {
      return bought + Line::ExtraLevels();
    } else {
      return bought;
    }
  }

  // Cash price of the next round level; moves with R alone.
  static double CostForNextLevel() {
    return BaseCalculations::RoundCostForNextLevel(
        Line::BaseCost, static_cast<double>(RoundLevel()), Line::CostIncreasePerLevel);
  }
  // Credit price of the next credit level; moves with C alone.
  static double CreditCostForNextLevel() {
    return BaseCalculations::CreditCostForNextLevel(
        Line::BaseCreditCost, static_cast<double>(CreditLevel()), Line::CreditCostIncreasePerLevel);
  }

  // True once T + 1 reaches MaxLevel: buying stops at total level MaxLevel - 1.
  static bool IsMaxLevel() { return TotalLevel() + 1.0f >= static_cast<float>(Line::MaxLevel); }

  // Buys one round level with the round's cash (through UpgradeWallets). Refused (false, nothing
  // changed, no event) at the cap or when the cash does not cover the price.
  static bool BuyNextLevel() {
    if (IsMaxLevel()) return false;
    if (!UpgradeWallets::Get().TakeMoney(CostForNextLevel())) return false;
    RoundLevels().*Line::LevelField += 1.0f;
    ++LevelChanges::count;
    if constexpr (requires { Line::RaiseCashBuyEvents(); }) Line::RaiseCashBuyEvents();
    Core::EventsController::FireInRoundPersonnelUpgraded();
    return true;
  }

  // Buys one saved credit level with credits. Refused like the cash buy. The credit
  // wallet raises CreditsChanged; the buy raises nothing of its own. Nothing is written
  // to disk here.
  static bool BuyCreditNextLevel() {
    if (IsMaxLevel()) return false;
    if (!UpgradeWallets::Get().TakeCredits(CreditCostForNextLevel())) return false;
    CreditLevels().*Line::LevelField += 1.0f;
    ++LevelChanges::count;
    return true;
  }

 protected:
  using Effects = ManagerEffectValues;

  // The effect per level x R, and x C.
  static float CashPart() { return Line::EffectPerLevel * RoundLevel(); }
  static float CreditPart() { return Line::EffectPerLevel * CreditLevel(); }

 private:
  static Core::CreditUpgradesModel& RoundLevels() { return *CurrentRoundData::currentRoundData; }
  static Core::CreditUpgradesModel& CreditLevels() {
    return *Core::SaveGameController::GetCreditUpgrades();
  }
};

}  // namespace Calculators
