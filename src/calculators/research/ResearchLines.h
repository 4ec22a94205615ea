#pragma once

#include <string_view>

#include "calculators/LineList.h"
#include "calculators/research/ResearchCoolingAmountCalculator.h"
#include "calculators/research/ResearchCriticalDamageCalculator.h"
#include "calculators/research/ResearchDefenseCalculator.h"
#include "calculators/research/ResearchElectricityPerRod.h"
#include "calculators/research/ResearchHealthCalculator.h"
#include "calculators/research/ResearchHealthRegenCalculator.h"
#include "calculators/research/ResearchIncreaseCreditGrowthCalculator.h"
#include "calculators/research/ResearchIncreaseMoneyGrowthCalculator.h"
#include "calculators/research/ResearchMaxReactorHeatCalculator.h"
#include "calculators/research/ResearchResearchSpeedCalculator.h"
#include "calculators/research/ResearchRunSpeedCalculator.h"
#include "calculators/research/electric/ResearchIncreaseTimeSpeedCalculator.h"
#include "calculators/research/electric/ResearchReduceRodCostCalculator.h"
#include "calculators/research/electric/ResearchUpgradeCashCostCalculator.h"
#include "calculators/research/electric/ResearchUpgradeCreditCostCalculator.h"
#include "core/enums/ResearchType.h"

namespace Calculators {

// One research line: its name as the ResearchType enumerator is spelt and its
// calculator (a ResearchLine), whose Type it is listed under.
template <LineName Name, class Calculator>
struct ResearchLineEntry {
  static constexpr Core::ResearchType type = Calculator::Type;
  static constexpr std::string_view name = Name.view();
  using Line = Calculator;
};

// The 15 research lines, in ResearchType order from RunSpeed (EMPTY is no line).
using ResearchLines = LineList<
    ResearchLineEntry<"RunSpeed", ResearchRunSpeedCalculator>,
    ResearchLineEntry<"CoolingAmount", ResearchCoolingAmountCalculator>,
    ResearchLineEntry<"Health", ResearchHealthCalculator>,
    ResearchLineEntry<"HealthRegen", ResearchHealthRegenCalculator>,
    ResearchLineEntry<"Defense", ResearchDefenseCalculator>,
    ResearchLineEntry<"CriticalDamage", ResearchCriticalDamageCalculator>,
    ResearchLineEntry<"IncreaseMaxReactorHeat", ResearchMaxReactorHeatCalculator>,
    ResearchLineEntry<"IncreaseMoneyGrowthRate", ResearchIncreaseMoneyGrowthCalculator>,
    ResearchLineEntry<"IncreaseCreditGrowthRate", ResearchIncreaseCreditGrowthCalculator>,
    ResearchLineEntry<"ResearchSpeed", ResearchResearchSpeedCalculator>,
    ResearchLineEntry<"UpgradeCreditCost", Calculators::ResearchUpgradeCreditCostCalculator>,
    ResearchLineEntry<"UpgradeMoneyCost", Calculators::ResearchUpgradeCashCostCalculator>,
    ResearchLineEntry<"IncreaseElectGeneration", ResearchElectricityPerRod>,
    ResearchLineEntry<"ReduceRodsCost", Calculators::ResearchReduceRodCostCalculator>,
    ResearchLineEntry<"TimeSpeed", Calculators::ResearchIncreaseTimeSpeedCalculator>>;
static_assert(ResearchLines::size == Core::kResearchTypeLast);
static_assert(ResearchLines::InEnumerationOrder<Core::ResearchType::RunSpeed>());

// The calculator of a research line, at compile time.
template <Core::ResearchType Type>
using ResearchLineOf = typename LineEntryOf<Type, ResearchLines>::Line;

}  // namespace Calculators
