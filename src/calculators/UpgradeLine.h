#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculators/BaseCalculations.h"
#include "calculators/CurrentRoundData.h"
#include "calculators/LevelChanges.h"
#include "calculators/ManagerEffectValues.h"
#include "calculators/PercentChance.h"
#include "calculators/Ports.h"
#include "calculators/enums/UpgradeType.h"
#include "calculators/research/ResearchLine.h"
#include "core/enums/ResearchType.h"
#include "core/events/EventsController.h"
#include "core/gems/GemPowerUps.h"
#include "core/models/CreditUpgradesModel.h"
#include "core/save/SaveGameController.h"

namespace Calculators {

// What a line's effect value is: a plain number, an amount per second, a percentage
// or a factor.
enum class UpgradeEffectKind { Number, PerSecond, Percent, Multiple };

// How a line's levels make its value (T the total level, P the effect per level):
//   Adds              (base + P x T) x research x manager x round factor x fixed factor
//   ResearchPerLevel  (base + P x T x research) x manager x round factor x fixed factor
//   Subtracts         base - P x T
enum class UpgradeValueShape { Adds, ResearchPerLevel, Subtracts };

// A factor of the round's that a line's value takes after the manager factor.
enum class UpgradeRoundFactor { None, GameSpeed, CoolingPowerUp, RegenPowerUp };

// The facts of one upgrade line.
struct UpgradeLineRow {
  UpgradeType type;
  std::string_view typeName;  // the UpgradeType enumerator as spelt (widgets, scenarios)
  std::string_view name;      // the name the upgrade screens show
  std::string_view description;
  float Core::CreditUpgradesModel::*levelField;  // round and saved records alike
  float base;                                    // the value at level 0
  float perLevel;                                // the effect of one level
  UpgradeValueShape shape;
  Core::ResearchType research;  // the research line that scales it; EMPTY for none
  float* managerFactor;         // the manager cards' multiplier, or null
  float* extraLevels;           // the manager cards' extra levels, or null
  UpgradeRoundFactor roundFactor;
  float fixedFactor;  // applied last; 1 on all but the growth lines
  float baseCost;     // cash price of round level 1, before the growth and discount
  float costGrowth;
  float baseCreditCost;
  float creditCostGrowth;
  std::int32_t maxLevel;  // buying stops at total level maxLevel - 1
  UpgradeEffectKind effectKind;
  void (*cashBuyEvent)();  // raised by a cash buy before InRoundPersonnelUpgraded, or null
};

namespace UpgradeLineRows {
using T = UpgradeType;
using S = UpgradeValueShape;
using R = Core::ResearchType;
using F = UpgradeRoundFactor;
using K = UpgradeEffectKind;
using M = Core::CreditUpgradesModel;
using E = ManagerEffectValues;
using Events = Core::EventsController;
constexpr std::int32_t kNoCap = INT32_MAX;
constexpr R kNoResearch = R::EMPTY;

// In UpgradeType order.
// clang-format off
inline constexpr std::array<UpgradeLineRow, kUpgradeTypeCount> kRows{{
  // type, enumerator, shown name, description, level, base, per level, shape, research line,
  // manager factor, manager extra levels, round factor, fixed factor, cash base and growth,
  // credit base and growth, max level, effect kind, cash buy event
  {T::PersonnelCount, "PersonnelCount", "Personnel", "The max personnel active.", &M::MaxPersonnelUpgradeLevel, 1.0f, 1.0f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 10.0f, 1.25f, 10.0f, 1.3f, 100, K::Number, &Events::FireInRoundPersonnelMaxPersonnelUpgraded},
  {T::RunSpeed, "RunSpeed", "Speed", "How fast your personnel run.", &M::SpeedLevel, 3.0f, 0.02f, S::Adds, R::RunSpeed, nullptr, &E::PlusSpeed, F::GameSpeed, 1.0f, 7.0f, 1.1f, 5.0f, 1.18f, 500, K::Number, nullptr},
  {T::CoolingAmount, "CoolingAmount", "Cooling", "How much your personnel cool the reactor per trip", &M::CoolingLevel, 1.0f, 0.3f, S::Adds, R::CoolingAmount, &E::CoolingPercent, &E::PlusCooling, F::CoolingPowerUp, 1.0f, 4.0f, 1.1f, 3.0f, 1.07f, kNoCap, K::Number, nullptr},
  {T::Health, "Health", "Health", "The health of your personnel before they get sleepy and take a nap.", &M::HealthLevel, 10.0f, 1.0f, S::Adds, R::Health, &E::HealthPercent, &E::PlusHealth, F::None, 1.0f, 7.0f, 1.1f, 2.0f, 1.13f, kNoCap, K::Number, &Events::FireHealthIncreased},
  {T::HealthRegen, "HealthRegen", "Regen", "How fast your personel health regen.", &M::HealthRegenLevel, 0.0f, 0.01f, S::ResearchPerLevel, R::HealthRegen, &E::HealthRegenPercent, &E::PlusHealthRegen, F::RegenPowerUp, 1.0f, 5.0f, 1.08f, 5.0f, 1.12f, kNoCap, K::PerSecond, nullptr},
  {T::Defense, "Defense", "Armor", "How much your personell resist damage", &M::DefenseLevel, 0.0f, 0.2f, S::Adds, R::Defense, &E::ArmorPercent, &E::PlusArmor, F::None, 1.0f, 4.0f, 1.2f, 3.0f, 1.2f, kNoCap, K::Number, nullptr},
  {T::DodgeChance, "DodgeChance", "Dodge Chance", "Chance to avoid radiation damage. Does it make sense? Yes.", &M::DodgeChanceLevel, 1.0f, 0.1f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 5.0f, 1.1f, 5.0f, 1.21f, 500, K::Percent, nullptr},
  {T::DodgeCoolDown, "DodgeCoolDown", "Dodge Cooldown", "How long it takes for the dodge chance to recharge. personnel can't dodge during their cooldown time", &M::DodgeCoolDownLevel, 10.0f, 0.02f, S::Subtracts, kNoResearch, nullptr, nullptr, F::None, 1.0f, 5.0f, 1.12f, 5.0f, 1.2f, 250, K::Number, nullptr},
  {T::DodgeTime, "DodgeTime", "Dodge Time", "How long personnel avoid damage", &M::DodgeTimeLevel, 1.0f, 0.05f, S::Adds, kNoResearch, &E::DodgeTime, nullptr, F::None, 1.0f, 5.0f, 1.15f, 7.0f, 1.22f, 81, K::Number, nullptr},
  {T::SpeedChance, "SpeedChance", "Speed Chance", "Chance for personnel to move at double speed", &M::SpeedBoostChanceLevel, 1.0f, 0.1f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 5.0f, 1.1f, 5.0f, 1.15f, 500, K::Percent, nullptr},
  {T::SpeedCoolDown, "SpeedCoolDown", "Speed Cooldown", "How long it takes for the speed chance to recharge. personnel can't speed up during their cooldown time", &M::SpeedBoostCoolDownLevel, 10.0f, 0.02f, S::Subtracts, kNoResearch, nullptr, nullptr, F::None, 1.0f, 5.0f, 1.1f, 5.0f, 1.2f, 250, K::Number, nullptr},
  {T::SpeedTime, "SpeedTime", "Speed Time", "How long personnel have boost to speed", &M::SpeedBoostTimeLevel, 1.0f, 0.05f, S::Adds, kNoResearch, &E::SpeedTime, nullptr, F::None, 1.0f, 5.0f, 1.11f, 5.0f, 1.21f, 81, K::Number, nullptr},
  {T::CriticalChance, "CriticalChance", "Critical Cooling", "Chance to do bonus cooling", &M::CriticalCoolingChance, 1.0f, 0.02f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 5.0f, 1.1f, 5.0f, 1.1f, 2500, K::Percent, nullptr},
  {T::CriticalDamage, "CriticalDamage", "Critical Amount", "The multiplier of cooling done", &M::CriticalCoolingAmount, 1.0f, 0.02f, S::Adds, R::CriticalDamage, &E::CriticalCoolingAmount, nullptr, F::None, 1.0f, 5.0f, 1.2f, 5.0f, 1.25f, 500, K::Multiple, nullptr},
  {T::SlowRadGrowthRate, "SlowRadGrowthRate", "Rad Reduction", "Reduces radiation growth rate", &M::RadReduction, 0.0f, 0.03f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 3.0f, 1.14f, 5.0f, 1.23f, kNoCap, K::Number, nullptr},
  {T::SlowHeatGrowthRate, "SlowHeatGrowthRate", "Heat Reduction", "Reduces heat growth rate", &M::HeatReduction, 0.0f, 0.02f, S::Adds, kNoResearch, nullptr, nullptr, F::None, 1.0f, 3.0f, 1.1f, 5.0f, 1.23f, kNoCap, K::Number, nullptr},
  {T::IncreaseMaxReactorHeat, "IncreaseMaxReactorHeat", "Max Heat", "Maximum heat of the reactor", &M::MaxHeat, 50.0f, 1.0f, S::Adds, R::IncreaseMaxReactorHeat, &E::MaxHeatPercent, &E::PlusMaxHeat, F::None, 1.0f, 10.0f, 1.1f, 5.0f, 1.12f, kNoCap, K::Number, nullptr},
  {T::IncreaseMoneyGrowthRate, "IncreaseMoneyGrowthRate", "Money Growth", "How fast the money growth rate increases", &M::MoneyGrowth, 1.0f, 0.0116f, S::Adds, R::IncreaseMoneyGrowthRate, &E::MoneyGrowthPercent, &E::PlusCashGrowth, F::None, 2.75f, 5.0f, 1.1f, 5.0f, 1.21f, kNoCap, K::Multiple, nullptr},
  {T::IncreaseCreditGrowthRate, "IncreaseCreditGrowthRate", "Credit Growth", "How fast the credit growth rate increases", &M::CreditGrowth, 1.0f, 0.0116f, S::Adds, R::IncreaseCreditGrowthRate, &E::CreditGrowthPercent, &E::PlusCreditGrowth, F::None, 1.875f, 5.0f, 1.1f, 5.0f, 1.21f, kNoCap, K::Multiple, nullptr},
}};
// clang-format on

constexpr bool InTypeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].type) != i) return false;
  }
  return true;
}
static_assert(InTypeOrder());
}  // namespace UpgradeLineRows

// The row of an upgrade line, or null outside the enumeration.
constexpr const UpgradeLineRow* FindUpgradeLineRow(UpgradeType type) {
  const auto index = static_cast<std::int64_t>(type);
  if (index < 0 || index >= static_cast<std::int64_t>(UpgradeLineRows::kRows.size())) {
    return nullptr;
  }
  return &UpgradeLineRows::kRows[static_cast<std::size_t>(index)];
}
constexpr const UpgradeLineRow& UpgradeLineRowOf(UpgradeType type) {
  return *FindUpgradeLineRow(type);
}

// The factors a line's value takes besides its levels; 1 where the line has none.
struct UpgradeFactors {
  float research = 1.0f;
  float manager = 1.0f;
  float round = 1.0f;
};

// The line's value at a total level, in single precision and in the order of the
// shape's formula (a factor of 1 changes nothing).
constexpr float UpgradeValueAt(const UpgradeLineRow& row, float totalLevel,
                               const UpgradeFactors& factors) {
  switch (row.shape) {
    case UpgradeValueShape::Subtracts:
      return row.base - row.perLevel * totalLevel;
    case UpgradeValueShape::ResearchPerLevel:
      return (row.base + row.perLevel * totalLevel * factors.research) * factors.manager *
             factors.round * row.fixedFactor;
    case UpgradeValueShape::Adds:
      break;
  }
  return (row.base + row.perLevel * totalLevel) * factors.research * factors.manager *
         factors.round * row.fixedFactor;
}
// Cash price of the round level after `roundLevel`, with the cash-cost discount.
inline double UpgradeCashPriceAt(const UpgradeLineRow& row, float roundLevel, float discount) {
  return BaseCalculations::DiscountedPrice(static_cast<double>(row.baseCost),
                                           static_cast<double>(roundLevel),
                                           static_cast<double>(row.costGrowth), discount);
}
// Credit price of the credit level after `creditLevel`, with the credit-cost discount.
inline double UpgradeCreditPriceAt(const UpgradeLineRow& row, float creditLevel, float discount) {
  return BaseCalculations::DiscountedPrice(static_cast<double>(row.baseCreditCost),
                                           static_cast<double>(creditLevel),
                                           static_cast<double>(row.creditCostGrowth), discount);
}
// True once total level + 1 reaches the line's max level.
constexpr bool UpgradeAtCapAt(const UpgradeLineRow& row, float totalLevel) {
  return totalLevel + 1.0f >= static_cast<float>(row.maxLevel);
}

// Whether a line's value takes any factor besides its levels.
constexpr bool UpgradeTakesFactors(const UpgradeLineRow& row) {
  return row.research != Core::ResearchType::EMPTY || row.managerFactor != nullptr ||
         row.roundFactor != UpgradeRoundFactor::None || row.fixedFactor != 1.0f;
}

// R: the line's level bought with cash in this round.
inline float& UpgradeRoundLevelOf(const UpgradeLineRow& row) {
  return (*CurrentRoundData::currentRoundData).*row.levelField;
}
// C: the line's level bought with credits, from the save.
inline float& UpgradeCreditLevelOf(const UpgradeLineRow& row) {
  return (*Core::SaveGameController::GetCreditUpgrades()).*row.levelField;
}
// T: R + C, plus the manager extra levels on the lines that have them.
inline float UpgradeTotalLevelOf(const UpgradeLineRow& row) {
  const float bought = UpgradeRoundLevelOf(row) + UpgradeCreditLevelOf(row);
  return row.extraLevels ? bought + *row.extraLevels : bought;
}

// The event a cash buy of the line raises of its own, if any.
inline void RaiseCashBuyEvent(const UpgradeLineRow& row) {
  if (row.cashBuyEvent != nullptr) row.cashBuyEvent();
}

// The live factors of a line: its research line's factor, the manager cards' factor and
// the round's factor.
inline UpgradeFactors CurrentUpgradeFactors(const UpgradeLineRow& row) {
  UpgradeFactors factors;
  if (const ResearchLineRow* research = FindResearchLineRow(row.research)) {
    factors.research = CurrentResearchFactor(*research);
  }
  if (row.managerFactor) factors.manager = *row.managerFactor;
  switch (row.roundFactor) {
    case UpgradeRoundFactor::GameSpeed:
      factors.round = Core::SaveGameController::GetSpeedUpTime();
      break;
    case UpgradeRoundFactor::CoolingPowerUp:
      factors.round = Core::GemPowerUps::CoolingEffect();
      break;
    case UpgradeRoundFactor::RegenPowerUp:
      factors.round = Core::GemPowerUps::RegenEffect();
      break;
    case UpgradeRoundFactor::None:
      break;
  }
  return factors;
}

// The operations of a line on the live records: the level bought with cash in this
// round (R), the level bought with credits from the save (C) and the manager extra
// levels. Every value is recomputed on each call; nothing is cached.

// The line's value from the live levels and factors.
inline float UpgradeValueOf(const UpgradeLineRow& row) {
  return UpgradeValueAt(row, UpgradeTotalLevelOf(row), CurrentUpgradeFactors(row));
}
// Cash price of the next round level; moves with R alone.
inline double UpgradeCashPriceOf(const UpgradeLineRow& row) {
  return UpgradeCashPriceAt(
      row, UpgradeRoundLevelOf(row),
      CurrentResearchFactor(ResearchLineRowOf(Core::ResearchType::UpgradeMoneyCost)));
}
// Credit price of the next credit level; moves with C alone.
inline double UpgradeCreditPriceOf(const UpgradeLineRow& row) {
  return UpgradeCreditPriceAt(
      row, UpgradeCreditLevelOf(row),
      CurrentResearchFactor(ResearchLineRowOf(Core::ResearchType::UpgradeCreditCost)));
}
// True once T + 1 reaches the max level: buying stops at total level max level - 1.
inline bool UpgradeIsMaxLevel(const UpgradeLineRow& row) {
  return UpgradeAtCapAt(row, UpgradeTotalLevelOf(row));
}

// Buys one round level with the round's cash (through the calculators' wallets port). Refused
// (false, nothing changed, no event) at the cap or when the cash does not cover the price.
inline bool BuyUpgradeCashLevel(const UpgradeLineRow& row) {
  if (UpgradeIsMaxLevel(row)) return false;
  if (!Ports::Current().wallets->TakeMoney(UpgradeCashPriceOf(row))) return false;
  UpgradeRoundLevelOf(row) += 1.0f;
  ++LevelChanges::count;
  RaiseCashBuyEvent(row);
  Core::EventsController::FireInRoundPersonnelUpgraded();
  return true;
}

// Buys one saved credit level with credits. Refused like the cash buy. The credit
// wallet raises CreditsChanged; the buy raises nothing of its own. Nothing is written
// to disk here.
inline bool BuyUpgradeCreditLevel(const UpgradeLineRow& row) {
  if (UpgradeIsMaxLevel(row)) return false;
  if (!Ports::Current().wallets->TakeCredits(UpgradeCreditPriceOf(row))) return false;
  UpgradeCreditLevelOf(row) += 1.0f;
  ++LevelChanges::count;
  return true;
}

// One upgrade line over its row, at compile time: the operations above under the
// names the round and the tests read them by.
template <UpgradeType LineType>
class UpgradeLine {
 public:
  static constexpr const UpgradeLineRow& row = UpgradeLineRowOf(LineType);

  static constexpr std::string_view Name = row.name;
  static constexpr float Core::CreditUpgradesModel::*LevelField = row.levelField;
  static constexpr std::int32_t MaxLevel = row.maxLevel;
  static constexpr float EffectPerLevel = row.perLevel;

  static float RoundLevel() { return UpgradeRoundLevelOf(row); }
  static float CreditLevel() { return UpgradeCreditLevelOf(row); }
  static float TotalLevel() { return UpgradeTotalLevelOf(row); }

  static float Value() { return UpgradeValueOf(row); }
  // One draw from 0 to 99: true when the value, a percentage, is above it.
  static bool CheckChance() { return CheckPercentChance(&Value); }

  static double CostForNextLevel() { return UpgradeCashPriceOf(row); }
  static double CreditCostForNextLevel() { return UpgradeCreditPriceOf(row); }
  static bool IsMaxLevel() { return UpgradeIsMaxLevel(row); }
  static bool BuyNextLevel() { return BuyUpgradeCashLevel(row); }
  static bool BuyCreditNextLevel() { return BuyUpgradeCreditLevel(row); }

  // The effect per level x R, and x C.
  static float CashPart() { return EffectPerLevel * RoundLevel(); }
  static float CreditPart() { return EffectPerLevel * CreditLevel(); }
};

}  // namespace Calculators
