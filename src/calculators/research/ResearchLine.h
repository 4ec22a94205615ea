#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calculators/BaseCalculations.h"
#include "calculators/GameSpeedCalculator.h"
#include "calculators/LevelChanges.h"
#include "calculators/Ports.h"
#include "core/enums/ResearchType.h"
#include "core/events/EventsController.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "core/models/ResearchUpgradesModel.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"

namespace Calculators {

// Which wallet pays for a research line.
enum class ResearchCurrency { Credits, Electricity };

// Whether a line's factor grows or shrinks with each level.
enum class ResearchFactorDirection { Adds, Subtracts };

// Which event a finished level raises, if any.
enum class ResearchFinishEvent { None, UpdateCreditUpgrades, UpdateMoneyUpgrades };

// The facts of one research line.
struct ResearchLineRow {
  Core::ResearchType type;
  std::string_view typeName;  // the ResearchType enumerator as spelt (screens, scenarios)
  std::string_view name;      // the name the research screens show
  float Core::ResearchUpgradesModel::*levelField;
  float baseCost;        // price of level 1
  float costGrowth;      // price factor per level
  float baseTime;        // seconds of level 1
  float timeExponent;    // duration = (level + 1)^exponent x base time
  float factorBase;      // the factor at level 0
  float factorPerLevel;  // what each level adds to (or takes from) the factor
  std::int32_t maxLevel;
  ResearchCurrency currency;
  ResearchFactorDirection direction;
  ResearchFinishEvent finishEvent;
};

namespace ResearchLineRows {
using T = Core::ResearchType;
using C = ResearchCurrency;
using D = ResearchFactorDirection;
using F = ResearchFinishEvent;
using M = Core::ResearchUpgradesModel;
constexpr float kTimeSpeedBase = GameSpeedCalculator::BaseTimeSpeedUp;

// In ResearchType order from RunSpeed (EMPTY is no line).
// clang-format off
inline constexpr std::array<ResearchLineRow, Core::kResearchTypeLast> kRows{{
  // type, enumerator, shown name, level, base cost, cost growth, base time, time exponent,
  // factor base, factor per level, max level, currency, direction, finish event
  {T::RunSpeed, "RunSpeed", "Speed", &M::SpeedLevel, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::CoolingAmount, "CoolingAmount", "Cooling", &M::CoolingLevel, 5.0f, 1.15f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::Health, "Health", "Health", &M::HealthLevel, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::HealthRegen, "HealthRegen", "Regen", &M::HealthRegenLevel, 5.0f, 1.15f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::Defense, "Defense", "Armor", &M::DefenseLevel, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::CriticalDamage, "CriticalDamage", "Critical Cooling Amount", &M::CriticalCoolingAmount, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::IncreaseMaxReactorHeat, "IncreaseMaxReactorHeat", "Max Heat", &M::MaxHeat, 5.0f, 1.09f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::IncreaseMoneyGrowthRate, "IncreaseMoneyGrowthRate", "<sprite=2> Growth", &M::MoneyGrowth, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::IncreaseCreditGrowthRate, "IncreaseCreditGrowthRate", "<sprite=5> Growth", &M::CreditGrowth, 5.0f, 1.1f, 15.0f, 1.9f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::ResearchSpeed, "ResearchSpeed", "Research Speed", &M::ResearchSpeed, 5.0f, 1.27f, 15.0f, 2.01f, 1.0f, 0.05f, 500, C::Credits, D::Adds, F::None},
  {T::UpgradeCreditCost, "UpgradeCreditCost", "Upgrade <sprite=5> Cost", &M::UpgradeCreditCost, 25.0f, 1.3f, 15.0f, 2.1f, 1.0f, 0.01f, 75, C::Electricity, D::Subtracts, F::UpdateCreditUpgrades},
  {T::UpgradeMoneyCost, "UpgradeMoneyCost", "Upgrade <sprite=2> Cost", &M::UpgradeMoneyCost, 25.0f, 1.3f, 15.0f, 2.1f, 1.0f, 0.01f, 75, C::Electricity, D::Subtracts, F::UpdateMoneyUpgrades},
  {T::IncreaseElectGeneration, "IncreaseElectGeneration", "Increase <sprite=14> Generation", &M::ElectricGeneration, 5.0f, 1.2f, 15.0f, 1.95f, 1.0f, 0.01f, 500, C::Credits, D::Adds, F::None},
  {T::ReduceRodsCost, "ReduceRodsCost", "Reduce <sprite=3> Cost", &M::RodsCost, 25.0f, 1.4f, 15.0f, 2.1f, 1.0f, 0.01f, 75, C::Electricity, D::Subtracts, F::UpdateMoneyUpgrades},
  {T::TimeSpeed, "TimeSpeed", "Increase Max Time Speed", &M::TimeSpeed, 32.0f, 1.8f, 30.0f, 3.0f, kTimeSpeedBase, 0.1f, 95, C::Electricity, D::Adds, F::UpdateMoneyUpgrades},
}};
// clang-format on

constexpr bool InTypeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].type) != i + 1) return false;
  }
  return true;
}
static_assert(InTypeOrder());
}  // namespace ResearchLineRows

// The row of a research line; EMPTY and values outside the enumeration have none.
constexpr const ResearchLineRow* FindResearchLineRow(Core::ResearchType type) {
  const auto value = static_cast<std::int64_t>(type);
  if (value < 1 || value > static_cast<std::int64_t>(ResearchLineRows::kRows.size())) {
    return nullptr;
  }
  return &ResearchLineRows::kRows[static_cast<std::size_t>(value - 1)];
}
constexpr const ResearchLineRow& ResearchLineRowOf(Core::ResearchType type) {
  return *FindResearchLineRow(type);
}

// The line's factor at a level: factor base plus (or minus) level x per-level factor.
constexpr float ResearchFactorAt(const ResearchLineRow& row, float level) {
  const float change = level * row.factorPerLevel;
  return row.direction == ResearchFactorDirection::Subtracts ? row.factorBase - change
                                                             : row.factorBase + change;
}
// Price of the level after `level`.
inline double ResearchPriceAfter(const ResearchLineRow& row, float level) {
  return BaseCalculations::ResearchCostForNextLevel(static_cast<double>(row.baseCost),
                                                    static_cast<double>(level),
                                                    static_cast<double>(row.costGrowth));
}
// Duration in seconds of the level after `level`.
inline float ResearchTimeAfter(const ResearchLineRow& row, float level) {
  return BaseCalculations::ResearchTimeForNextLevel(row.baseTime, level, row.timeExponent);
}
// True while a level after `level` may be started: level + 1 < the line's max level.
constexpr bool ResearchCanStartAfter(const ResearchLineRow& row, float level) {
  return level + 1.0f < static_cast<float>(row.maxLevel);
}

// The level of a line in the live save.
inline float& ResearchLevelOf(const ResearchLineRow& row) {
  return Core::SaveGameController::GetResearch()->ResearchUpgrades.get()->*row.levelField;
}
// The line's factor at its live level.
inline float CurrentResearchFactor(const ResearchLineRow& row) {
  return ResearchFactorAt(row, ResearchLevelOf(row));
}

// The operations of a line on the live save: the level is read on every call; nothing
// is cached.

inline double ResearchPriceOf(const ResearchLineRow& row) {
  return ResearchPriceAfter(row, ResearchLevelOf(row));
}
inline float ResearchTimeOf(const ResearchLineRow& row) {
  return ResearchTimeAfter(row, ResearchLevelOf(row));
}
inline float NextResearchFactor(const ResearchLineRow& row) {
  return ResearchFactorAt(row, ResearchLevelOf(row) + 1.0f);
}
inline bool ResearchCanStart(const ResearchLineRow& row) {
  return ResearchCanStartAfter(row, ResearchLevelOf(row));
}

// "x{now} > x{next}".
inline std::string ResearchNextLevelResult(const ResearchLineRow& row) {
  return Core::GameTextController::GetResearchMultipleAmount(
      static_cast<double>(CurrentResearchFactor(row)),
      static_cast<double>(NextResearchFactor(row)));
}

// Pays for the next level and starts it in the given free slot. Refused (false, nothing
// charged or changed, no event) at the cap, when the wallet is short, or when the slot
// is missing or already holds a research. On success raises the wallet's change event,
// then ResearchStarted, then SetupNotification with the slot.
inline bool StartResearchOf(const ResearchLineRow& row,
                            const std::shared_ptr<Core::ResearchLineItemProgressPrefab>& item) {
  // Held here: a handler of the events below may drop the caller's reference.
  const std::shared_ptr<Core::ResearchLineItemProgressPrefab> slot = item;
  if (!slot || slot->ResearchType != Core::ResearchType::EMPTY) return false;
  if (!ResearchCanStart(row)) return false;
  const double price = ResearchPriceOf(row);
  const std::shared_ptr<IUpgradeWallets> wallets = Ports::Current().wallets;
  const bool paid = row.currency == ResearchCurrency::Credits ? wallets->TakeCredits(price)
                                                              : wallets->TakeElectricity(price);
  if (!paid) return false;
  const float duration = ResearchTimeOf(row);
  slot->ResearchType = row.type;
  slot->TimeRemaining = duration;
  slot->TotalResearchTime = duration;
  Core::EventsController::FireResearchStarted();
  Core::EventsController::FireSetupNotification(slot);
  return true;
}

// Adds the finished level to the save and raises the line's finish event, if any.
inline void EndResearchOf(const ResearchLineRow& row) {
  ResearchLevelOf(row) += 1.0f;
  ++LevelChanges::count;
  switch (row.finishEvent) {
    case ResearchFinishEvent::UpdateCreditUpgrades:
      Core::EventsController::FireResearchFinishedUpdateCreditUpgrades();
      break;
    case ResearchFinishEvent::UpdateMoneyUpgrades:
      Core::EventsController::FireResearchFinishedUpdateMoneyUpgrades();
      break;
    case ResearchFinishEvent::None:
      break;
  }
}

// One research line over its row, at compile time: the operations above under the
// names the game and the tests read them by.
template <Core::ResearchType LineType>
class ResearchLine {
 public:
  using Slot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;
  static constexpr const ResearchLineRow& row = ResearchLineRowOf(LineType);

  static float CurrentResearchLevel() { return ResearchLevelOf(row); }
  static double ResearchCostForNextLevel() { return ResearchPriceOf(row); }
  static float ResearchTimeForNextLevel() { return ResearchTimeOf(row); }
  static float CurrentResearchMultiplier() { return CurrentResearchFactor(row); }
  static float NextLevelResearchMultiplier() { return NextResearchFactor(row); }
  static std::string NextLevelResult() { return ResearchNextLevelResult(row); }
  static bool CanStartNextLevel() { return ResearchCanStart(row); }
  static bool StartResearch(const Slot& slot) { return StartResearchOf(row, slot); }
  static void EndResearch() { EndResearchOf(row); }

  // The row's facts under the names the game and the tests read.
  static constexpr Core::ResearchType Type = LineType;
  static constexpr std::string_view ResearchName = row.name;
  static constexpr float Core::ResearchUpgradesModel::*LevelField = row.levelField;
  static constexpr std::int32_t ResearchMaxLevel = row.maxLevel;
  static constexpr ResearchCurrency Currency = row.currency;
};

}  // namespace Calculators
