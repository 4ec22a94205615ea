#pragma once

#include <string_view>

#include "calculators/GameSpeedCalculator.h"
#include "calculators/LineList.h"
#include "calculators/UpgradeLine.h"
#include "calculators/enums/UpgradeType.h"
#include "calculators/research/ResearchLines.h"

namespace Calculators {

// The upgrade lines by name: each is the UpgradeLine over its row of
// UpgradeLineRows::kRows, with its value under the name the round reads it by.
// clang-format off
// The number of workers to keep: 1 + (R + C). No extra levels, research or multiplier.
struct MaxPersonnelCalculator : UpgradeLine<UpgradeType::PersonnelCount> { static float TotalPersonnel() { return Value(); } };
// Run speed, with the saved game-speed factor.
struct PersonnelSpeedCalculator : UpgradeLine<UpgradeType::RunSpeed> { static float TotalSpeed() { return Value(); } };
// The heat one delivery takes from the reactor.
struct PersonnelCoolingCalculator : UpgradeLine<UpgradeType::CoolingAmount> { static float TotalCooling() { return Value(); } };
// A worker's maximum health.
struct PersonnelHealthCalculator : UpgradeLine<UpgradeType::Health> { static float TotalHealth() { return Value(); } };
// Health per second (the research factor scales the per-level part only), and the
// health a worker regains in this frame's time step.
struct PersonnelHealthRegenCalculator : UpgradeLine<UpgradeType::HealthRegen> { static float TotalRegen() { return Value(); } static float RegenPerUpdate() { return Value() * GameSpeedCalculator::TimeStep(); } };
// A worker's armor; the damage it takes is scaled by 0.97^armor.
struct PersonnelArmorCalculator : UpgradeLine<UpgradeType::Defense> { static float TotalArmor() { return Value(); } };
// Percent chance to dodge damage.
struct DodgeChanceCalculator : UpgradeLine<UpgradeType::DodgeChance> { static float DodgeDamagePercentChance() { return Value(); } static bool CheckDodgeDamage() { return CheckChance(); } };
// Seconds between dodge tries; not clamped (the cap stops it at 5.02 s).
struct DodgeCoolDownCalculator : UpgradeLine<UpgradeType::DodgeCoolDown> { static float DodgeCooldown() { return Value(); } };
// Seconds a successful dodge lasts.
struct DodgeTimeCalculator : UpgradeLine<UpgradeType::DodgeTime> { static float DodgeTime() { return Value(); } };
// Percent chance of a speed boost.
struct SpeedBoostChanceCalculator : UpgradeLine<UpgradeType::SpeedChance> { static float SpeedBoostPercentChance() { return Value(); } static bool CheckSpeedBoost() { return CheckChance(); } };
// Seconds between speed-boost tries; not clamped (the cap stops it at 5.02 s).
struct SpeedBoostCoolDownCalculator : UpgradeLine<UpgradeType::SpeedCoolDown> { static float SpeedCooldown() { return Value(); } };
// Seconds a speed boost lasts, and the factor on a worker's speed while one is active.
struct SpeedBoostTimeCalculator : UpgradeLine<UpgradeType::SpeedTime> { static float SpeedTime() { return Value(); } static constexpr float DoubleSpeedAmount = 2.0f; };
// Percent chance that a delivery cools by the critical multiplier.
struct CriticalCoolingChanceCalculator : UpgradeLine<UpgradeType::CriticalChance> { static float CriticalDamagePercentChance() { return Value(); } static bool CheckCriticalHitChance() { return CheckChance(); } };
// The cooling multiplier of a critical delivery.
struct CriticalCoolingAmountCalculator : UpgradeLine<UpgradeType::CriticalDamage> { static float CriticalAmount() { return Value(); } };
// Exponent of the radiation growth factor 0.97^x.
struct ReactorRadReductionCalculator : UpgradeLine<UpgradeType::SlowRadGrowthRate> { static float TotalReduction() { return Value(); } };
// Exponent of the heat growth factor 0.97^x.
struct ReactorHeatReductionCalculator : UpgradeLine<UpgradeType::SlowHeatGrowthRate> { static float TotalReduction() { return Value(); } };
// The reactor's maximum heat; heat above it ends the round.
struct ReactorMaxHeatCalculator : UpgradeLine<UpgradeType::IncreaseMaxReactorHeat> { static float MaxHeat() { return Value(); } };
// The cash growth factor; the last factor is 2.75 (credits use 1.875).
struct IncreaseMoneyGrowthCalculator : UpgradeLine<UpgradeType::IncreaseMoneyGrowthRate> { static float TotalGrowth() { return Value(); } };
// The credit growth factor; the last factor is 1.875 (cash uses 2.75).
struct IncreaseCreditGrowthCalculator : UpgradeLine<UpgradeType::IncreaseCreditGrowthRate> { static float TotalGrowth() { return Value(); } };
// clang-format on

// One upgrade line in the compile-time list: its type, its name as the enumerator is
// spelt (widget names, scenario commands), its calculator and its effect value.
template <class Calculator>
struct UpgradeLineEntry {
  static constexpr UpgradeType type = Calculator::row.type;
  static constexpr std::string_view name = Calculator::row.typeName;
  using Line = Calculator;
  static constexpr float (*Effect)() = &Calculator::Value;
  static constexpr UpgradeEffectKind effectKind = Calculator::row.effectKind;
};

// The 19 upgrade lines, in UpgradeType order: the compile-time view of the rows that
// the tests and the benchmarks go through.
// clang-format off
using UpgradeLines = LineList<
    UpgradeLineEntry<MaxPersonnelCalculator>, UpgradeLineEntry<PersonnelSpeedCalculator>,
    UpgradeLineEntry<PersonnelCoolingCalculator>, UpgradeLineEntry<PersonnelHealthCalculator>,
    UpgradeLineEntry<PersonnelHealthRegenCalculator>, UpgradeLineEntry<PersonnelArmorCalculator>,
    UpgradeLineEntry<DodgeChanceCalculator>, UpgradeLineEntry<DodgeCoolDownCalculator>,
    UpgradeLineEntry<DodgeTimeCalculator>, UpgradeLineEntry<SpeedBoostChanceCalculator>,
    UpgradeLineEntry<SpeedBoostCoolDownCalculator>, UpgradeLineEntry<SpeedBoostTimeCalculator>,
    UpgradeLineEntry<CriticalCoolingChanceCalculator>,
    UpgradeLineEntry<CriticalCoolingAmountCalculator>,
    UpgradeLineEntry<ReactorRadReductionCalculator>, UpgradeLineEntry<ReactorHeatReductionCalculator>,
    UpgradeLineEntry<ReactorMaxHeatCalculator>, UpgradeLineEntry<IncreaseMoneyGrowthCalculator>,
    UpgradeLineEntry<IncreaseCreditGrowthCalculator>>;
// clang-format on
static_assert(UpgradeLines::size == kUpgradeTypeCount);
static_assert(UpgradeLines::InEnumerationOrder<UpgradeType::PersonnelCount>());

// The calculator of an upgrade line, at compile time.
template <UpgradeType Type>
using UpgradeLineOf = typename LineEntryOf<Type, UpgradeLines>::Line;

}  // namespace Calculators
