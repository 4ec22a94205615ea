#pragma once

// Every upgrade and research line, and a table of each kind that tests iterate over.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

namespace OvreluxTest {

namespace Calc = Assets::Scripts::Controllers::RoundControllers::Calculators;
namespace Res = Calc::Research;
namespace Elec = Calc::Research::Electric;

// One upgrade line, type-erased.
struct UpgradeLineOps {
  std::string_view name;
  float Assets::Scripts::Models::CreditUpgradesModel::*field;
  std::int32_t maxLevel;
  float* extraLevels;  // the manager extra levels of the line, or null
  float (*TotalLevel)();
  double (*CostForNextLevel)();
  double (*CreditCostForNextLevel)();
  bool (*IsMaxLevel)();
  bool (*BuyNextLevel)();
  bool (*BuyCreditNextLevel)();
};

template <class Line>
UpgradeLineOps OpsOf(float* extraLevels = nullptr) {
  return {Line::Name,
          Line::LevelField,
          Line::MaxLevel,
          extraLevels,
          &Line::TotalLevel,
          &Line::CostForNextLevel,
          &Line::CreditCostForNextLevel,
          &Line::IsMaxLevel,
          &Line::BuyNextLevel,
          &Line::BuyCreditNextLevel};
}

// In UpgradeType order.
inline std::array<UpgradeLineOps, 19> AllUpgradeLines() {
  using E = Assets::QuorvaneStudioBoilerPlate::Managers::GameWideManagerEffects;
  return {
      OpsOf<Calc::Personnel::MaxPersonnelCalculator>(),
      OpsOf<Calc::Personnel::PersonnelSpeedCalculator>(&E::PlusSpeed),
      OpsOf<Calc::Personnel::PersonnelCoolingCalculator>(&E::PlusCooling),
      OpsOf<Calc::Personnel::PersonnelHealthCalculator>(&E::PlusHealth),
      OpsOf<Calc::Personnel::PersonnelHealthRegenCalculator>(&E::PlusHealthRegen),
      OpsOf<Calc::Personnel::PersonnelArmorCalculator>(&E::PlusArmor),
      OpsOf<Calc::Personnel::Dodge::DodgeChanceCalculator>(),
      OpsOf<Calc::Personnel::Dodge::DodgeCoolDownCalculator>(),
      OpsOf<Calc::Personnel::Dodge::DodgeTimeCalculator>(),
      OpsOf<Calc::Personnel::SpeedBoost::SpeedBoostChanceCalculator>(),
      OpsOf<Calc::Personnel::SpeedBoost::SpeedBoostCoolDownCalculator>(),
      OpsOf<Calc::Personnel::SpeedBoost::SpeedBoostTimeCalculator>(),
      OpsOf<Calc::Personnel::CriticalCooling::CriticalCoolingChanceCalculator>(),
      OpsOf<Calc::Personnel::CriticalCooling::CriticalCoolingAmountCalculator>(),
      OpsOf<Calc::Reactor::ReactorRadReductionCalculator>(),
      OpsOf<Calc::Reactor::ReactorHeatReductionCalculator>(),
      OpsOf<Calc::Reactor::ReactorMaxHeatCalculator>(&E::PlusMaxHeat),
      OpsOf<Calc::General::IncreaseMoneyGrowthCalculator>(&E::PlusCashGrowth),
      OpsOf<Calc::General::IncreaseCreditGrowthCalculator>(&E::PlusCreditGrowth),
  };
}

// One research line, type-erased.
struct ResearchLineOps {
  Assets::Scripts::Enums::ResearchType type;
  std::string_view name;
  float Assets::Scripts::Models::ResearchUpgradesModel::*field;
  std::int32_t maxLevel;
  bool paidInElectricity;
  double (*ResearchCostForNextLevel)();
  float (*ResearchTimeForNextLevel)();
  float (*CurrentResearchMultiplier)();
  float (*NextLevelResearchMultiplier)();
  bool (*StartResearch)(
      const std::shared_ptr<Assets::Scripts::Models::ResearchLineItemProgressPrefab>&);
  void (*EndResearch)();
  const std::string& (*NextLevelResult)();
};

template <class Line>
ResearchLineOps ResearchOpsOf() {
  return {Line::Type,
          Line::ResearchName,
          Line::LevelField,
          Line::ResearchMaxLevel,
          Line::Currency == Res::ResearchCurrency::Electricity,
          &Line::ResearchCostForNextLevel,
          &Line::ResearchTimeForNextLevel,
          &Line::CurrentResearchMultiplier,
          &Line::NextLevelResearchMultiplier,
          &Line::StartResearch,
          &Line::EndResearch,
          &Line::NextLevelResult};
}

// In ResearchType order, 1 to 15.
inline std::array<ResearchLineOps, 15> AllResearchLines() {
  return {
      ResearchOpsOf<Res::ResearchRunSpeedCalculator>(),
      ResearchOpsOf<Res::ResearchCoolingAmountCalculator>(),
      ResearchOpsOf<Res::ResearchHealthCalculator>(),
      ResearchOpsOf<Res::ResearchHealthRegenCalculator>(),
      ResearchOpsOf<Res::ResearchDefenseCalculator>(),
      ResearchOpsOf<Res::ResearchCriticalDamageCalculator>(),
      ResearchOpsOf<Res::ResearchMaxReactorHeatCalculator>(),
      ResearchOpsOf<Res::ResearchIncreaseMoneyGrowthCalculator>(),
      ResearchOpsOf<Res::ResearchIncreaseCreditGrowthCalculator>(),
      ResearchOpsOf<Res::ResearchResearchSpeedCalculator>(),
      ResearchOpsOf<Elec::ResearchUpgradeCreditCostCalculator>(),
      ResearchOpsOf<Elec::ResearchUpgradeCashCostCalculator>(),
      ResearchOpsOf<Res::ResearchElectricityPerRod>(),
      ResearchOpsOf<Elec::ResearchReduceRodCostCalculator>(),
      ResearchOpsOf<Elec::ResearchIncreaseTimeSpeedCalculator>(),
  };
}

}  // namespace OvreluxTest
