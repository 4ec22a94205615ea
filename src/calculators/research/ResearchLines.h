#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "calculators/LineList.h"
#include "calculators/research/ResearchLine.h"
#include "core/enums/ResearchType.h"

namespace Calculators {

// The research lines by name, each the ResearchLine over its row of
// ResearchLineRows::kRows.
// clang-format off
using ResearchRunSpeedCalculator = ResearchLine<Core::ResearchType::RunSpeed>;  // workers' run speed
using ResearchCoolingAmountCalculator = ResearchLine<Core::ResearchType::CoolingAmount>;  // a delivery's cooling
using ResearchHealthCalculator = ResearchLine<Core::ResearchType::Health>;  // workers' maximum health
using ResearchHealthRegenCalculator = ResearchLine<Core::ResearchType::HealthRegen>;  // workers' regeneration
using ResearchDefenseCalculator = ResearchLine<Core::ResearchType::Defense>;  // workers' armor
using ResearchCriticalDamageCalculator = ResearchLine<Core::ResearchType::CriticalDamage>;  // critical multiplier
using ResearchMaxReactorHeatCalculator = ResearchLine<Core::ResearchType::IncreaseMaxReactorHeat>;  // maximum heat
using ResearchIncreaseMoneyGrowthCalculator = ResearchLine<Core::ResearchType::IncreaseMoneyGrowthRate>;  // cash growth
using ResearchIncreaseCreditGrowthCalculator = ResearchLine<Core::ResearchType::IncreaseCreditGrowthRate>;  // credit growth
// The research countdown: time left falls by factor x frame time.
using ResearchResearchSpeedCalculator = ResearchLine<Core::ResearchType::ResearchSpeed>;
// Discount on the credit price of every upgrade line.
using ResearchUpgradeCreditCostCalculator = ResearchLine<Core::ResearchType::UpgradeCreditCost>;
// Discount on the cash price of every upgrade line.
using ResearchUpgradeCashCostCalculator = ResearchLine<Core::ResearchType::UpgradeMoneyCost>;
// The pending electricity the rods produce per second.
using ResearchElectricityPerRod = ResearchLine<Core::ResearchType::IncreaseElectGeneration>;
// Discount on the credit price of a new rod.
using ResearchReduceRodCostCalculator = ResearchLine<Core::ResearchType::ReduceRodsCost>;
// The maximum game-speed factor: the game-speed base 1.5 plus 0.1 per level.
using ResearchIncreaseTimeSpeedCalculator = ResearchLine<Core::ResearchType::TimeSpeed>;
// clang-format on

// One research line in the compile-time list: its type, its name as the enumerator is
// spelt and its calculator.
template <Core::ResearchType Type>
struct ResearchLineEntry {
  static constexpr Core::ResearchType type = Type;
  static constexpr std::string_view name = ResearchLineRowOf(Type).typeName;
  using Line = ResearchLine<Type>;
};

namespace ResearchLinesDetail {
template <std::size_t... I>
auto MakeList(std::index_sequence<I...>)
    -> LineList<ResearchLineEntry<static_cast<Core::ResearchType>(I + 1)>...>;
}  // namespace ResearchLinesDetail

// The 15 research lines, in ResearchType order from RunSpeed, over the rows.
using ResearchLines = decltype(ResearchLinesDetail::MakeList(
    std::make_index_sequence<ResearchLineRows::kRows.size()>{}));
static_assert(ResearchLines::size == Core::kResearchTypeLast);
static_assert(ResearchLines::InEnumerationOrder<Core::ResearchType::RunSpeed>());

// The calculator of a research line, at compile time.
template <Core::ResearchType Type>
using ResearchLineOf = typename LineEntryOf<Type, ResearchLines>::Line;

}  // namespace Calculators
