#pragma once

#include <string_view>

#include "calculators/LineList.h"
#include "calculators/enums/UpgradeType.h"
#include "calculators/general/IncreaseCreditGrowthCalculator.h"
#include "calculators/general/IncreaseMoneyGrowthCalculator.h"
#include "calculators/personnel/MaxPersonnelCalculator.h"
#include "calculators/personnel/PersonnelArmorCalculator.h"
#include "calculators/personnel/PersonnelCoolingCalculator.h"
#include "calculators/personnel/PersonnelHealthCalculator.h"
#include "calculators/personnel/PersonnelHealthRegenCalculator.h"
#include "calculators/personnel/PersonnelSpeedCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingAmountCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeCoolDownCalculator.h"
#include "calculators/personnel/dodge/DodgeTimeCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostChanceCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostCoolDownCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostTimeCalculator.h"
#include "calculators/reactor/ReactorHeatReductionCalculator.h"
#include "calculators/reactor/ReactorMaxHeatCalculator.h"
#include "calculators/reactor/ReactorRadReductionCalculator.h"

namespace Calculators {

// What a line's effect value is: a plain number, an amount per second, a percentage
// or a factor.
enum class UpgradeEffectKind { Number, PerSecond, Percent, Multiple };

// One upgrade line: its UpgradeType, its name as the enumerator is spelt (widget
// names, scenario commands), its calculator (an UpgradeLine) and its effect value.
template <Calculators::UpgradeType Type, LineName Name, class Calculator, float (*EffectValue)(),
          UpgradeEffectKind Kind = UpgradeEffectKind::Number>
struct UpgradeLineEntry {
  static constexpr Calculators::UpgradeType type = Type;
  static constexpr std::string_view name = Name.view();
  using Line = Calculator;
  static constexpr float (*Effect)() = EffectValue;
  static constexpr UpgradeEffectKind effectKind = Kind;
};

namespace UpgradeLinesDetail {
using T = Calculators::UpgradeType;
using K = UpgradeEffectKind;

using List = LineList<
    UpgradeLineEntry<T::PersonnelCount, "PersonnelCount", MaxPersonnelCalculator,
                     &MaxPersonnelCalculator::TotalPersonnel>,
    UpgradeLineEntry<T::RunSpeed, "RunSpeed", PersonnelSpeedCalculator,
                     &PersonnelSpeedCalculator::TotalSpeed>,
    UpgradeLineEntry<T::CoolingAmount, "CoolingAmount", PersonnelCoolingCalculator,
                     &PersonnelCoolingCalculator::TotalCooling>,
    UpgradeLineEntry<T::Health, "Health", PersonnelHealthCalculator,
                     &PersonnelHealthCalculator::TotalHealth>,
    UpgradeLineEntry<T::HealthRegen, "HealthRegen", PersonnelHealthRegenCalculator,
                     &PersonnelHealthRegenCalculator::TotalRegen, K::PerSecond>,
    UpgradeLineEntry<T::Defense, "Defense", PersonnelArmorCalculator,
                     &PersonnelArmorCalculator::TotalArmor>,
    UpgradeLineEntry<T::DodgeChance, "DodgeChance", DodgeChanceCalculator,
                     &DodgeChanceCalculator::DodgeDamagePercentChance, K::Percent>,
    UpgradeLineEntry<T::DodgeCoolDown, "DodgeCoolDown", DodgeCoolDownCalculator,
                     &DodgeCoolDownCalculator::DodgeCooldown>,
    UpgradeLineEntry<T::DodgeTime, "DodgeTime", DodgeTimeCalculator,
                     &DodgeTimeCalculator::DodgeTime>,
    UpgradeLineEntry<T::SpeedChance, "SpeedChance", SpeedBoostChanceCalculator,
                     &SpeedBoostChanceCalculator::SpeedBoostPercentChance, K::Percent>,
    UpgradeLineEntry<T::SpeedCoolDown, "SpeedCoolDown", SpeedBoostCoolDownCalculator,
                     &SpeedBoostCoolDownCalculator::SpeedCooldown>,
    UpgradeLineEntry<T::SpeedTime, "SpeedTime", SpeedBoostTimeCalculator,
                     &SpeedBoostTimeCalculator::SpeedTime>,
    UpgradeLineEntry<T::CriticalChance, "CriticalChance", CriticalCoolingChanceCalculator,
                     &CriticalCoolingChanceCalculator::CriticalDamagePercentChance, K::Percent>,
    UpgradeLineEntry<T::CriticalDamage, "CriticalDamage", CriticalCoolingAmountCalculator,
                     &CriticalCoolingAmountCalculator::CriticalAmount, K::Multiple>,
    UpgradeLineEntry<T::SlowRadGrowthRate, "SlowRadGrowthRate", ReactorRadReductionCalculator,
                     &ReactorRadReductionCalculator::TotalReduction>,
    UpgradeLineEntry<T::SlowHeatGrowthRate, "SlowHeatGrowthRate", ReactorHeatReductionCalculator,
                     &ReactorHeatReductionCalculator::TotalReduction>,
    UpgradeLineEntry<T::IncreaseMaxReactorHeat, "IncreaseMaxReactorHeat", ReactorMaxHeatCalculator,
                     &ReactorMaxHeatCalculator::MaxHeat>,
    UpgradeLineEntry<T::IncreaseMoneyGrowthRate, "IncreaseMoneyGrowthRate",
                     IncreaseMoneyGrowthCalculator, &IncreaseMoneyGrowthCalculator::TotalGrowth,
                     K::Multiple>,
    UpgradeLineEntry<T::IncreaseCreditGrowthRate, "IncreaseCreditGrowthRate",
                     IncreaseCreditGrowthCalculator, &IncreaseCreditGrowthCalculator::TotalGrowth,
                     K::Multiple>>;
}  // namespace UpgradeLinesDetail

// The 19 upgrade lines, in UpgradeType order: the one list that the upgrade data,
// the scenario commands, the tests and the benchmarks go through.
using UpgradeLines = UpgradeLinesDetail::List;
static_assert(UpgradeLines::size == Calculators::kUpgradeTypeCount);
static_assert(UpgradeLines::InEnumerationOrder<Calculators::UpgradeType::PersonnelCount>());

// The calculator of an upgrade line, at compile time.
template <Calculators::UpgradeType Type>
using UpgradeLineOf = typename LineEntryOf<Type, UpgradeLines>::Line;

}  // namespace Calculators
