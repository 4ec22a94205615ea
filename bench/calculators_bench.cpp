// One evaluation of every upgrade and research line: each upgrade line's effect values,
// both prices and its cap, and each research line's factor, price and duration. This
// is more than a round frame reads (the round reads effects only); the second case
// measures that part alone.
#include <benchmark/benchmark.h>

#include <memory>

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
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "round/_CurrentRoundData.h"

namespace {

namespace Calc = Assets::Scripts::Controllers::RoundControllers::Calculators;
using namespace Calc::Personnel;
using namespace Calc::Personnel::Dodge;
using namespace Calc::Personnel::SpeedBoost;
using namespace Calc::Personnel::CriticalCooling;
using namespace Calc::Reactor;
using namespace Calc::General;
using namespace Calc::Research;
using namespace Calc::Research::Electric;
using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

// A save some way into the game: every level set, manager values at their bases.
void SetUpMidGameSave() {
  auto save =
      std::make_shared<Assets::QuorvaneStudioBoilerPlate::Controllers::Models::SaveFileModel>();
  Assets::Scripts::Models::CreditUpgradesModel::VisitFields(
      *save->CreditUpgrades, [](const char*, float& level) { level = 37; });
  Assets::Scripts::Models::ResearchUpgradesModel::VisitFields(
      *save->Research->ResearchUpgrades, [](const char*, float& level) { level = 21; });
  SaveGameController::SetSaveFile(save);
  Assets::Scripts::Models::CreditUpgradesModel::VisitFields(
      *Assets::Scripts::Controllers::RoundControllers::_CurrentRoundData::currentRoundData,
      [](const char*, float& level) { level = 12; });
  Assets::QuorvaneStudioBoilerPlate::Managers::GameWideManagerEffects::SetBases();
}

template <class Line>
void Prices(double& sum) {
  sum += Line::CostForNextLevel();
  sum += Line::CreditCostForNextLevel();
  sum += Line::IsMaxLevel() ? 1.0 : 0.0;
}

template <class Line>
void Research(double& sum) {
  sum += Line::CurrentResearchMultiplier();
  sum += Line::ResearchCostForNextLevel();
  sum += Line::ResearchTimeForNextLevel();
}

float Effects() {
  float sum = 0;
  sum += MaxPersonnelCalculator::TotalPersonnel();
  sum += PersonnelSpeedCalculator::TotalSpeed();
  sum += PersonnelCoolingCalculator::TotalCooling();
  sum += PersonnelHealthCalculator::TotalHealth();
  sum += PersonnelHealthRegenCalculator::TotalRegen();
  sum += PersonnelArmorCalculator::TotalArmor();
  sum += DodgeChanceCalculator::DodgeDamagePercentChance();
  sum += DodgeCoolDownCalculator::DodgeCooldown();
  sum += DodgeTimeCalculator::DodgeTime();
  sum += SpeedBoostChanceCalculator::SpeedBoostPercentChance();
  sum += SpeedBoostCoolDownCalculator::SpeedCooldown();
  sum += SpeedBoostTimeCalculator::SpeedTime();
  sum += CriticalCoolingChanceCalculator::CriticalDamagePercentChance();
  sum += CriticalCoolingAmountCalculator::CriticalAmount();
  sum += ReactorRadReductionCalculator::TotalReduction();
  sum += ReactorHeatReductionCalculator::TotalReduction();
  sum += ReactorMaxHeatCalculator::MaxHeat();
  sum += IncreaseMoneyGrowthCalculator::TotalGrowth();
  sum += IncreaseCreditGrowthCalculator::TotalGrowth();
  return sum;
}

void BM_AllLinesFullEvaluation(benchmark::State& state) {
  SetUpMidGameSave();
  for (auto _ : state) {
    double sum = Effects();
    Prices<MaxPersonnelCalculator>(sum);
    Prices<PersonnelSpeedCalculator>(sum);
    Prices<PersonnelCoolingCalculator>(sum);
    Prices<PersonnelHealthCalculator>(sum);
    Prices<PersonnelHealthRegenCalculator>(sum);
    Prices<PersonnelArmorCalculator>(sum);
    Prices<DodgeChanceCalculator>(sum);
    Prices<DodgeCoolDownCalculator>(sum);
    Prices<DodgeTimeCalculator>(sum);
    Prices<SpeedBoostChanceCalculator>(sum);
    Prices<SpeedBoostCoolDownCalculator>(sum);
    Prices<SpeedBoostTimeCalculator>(sum);
    Prices<CriticalCoolingChanceCalculator>(sum);
    Prices<CriticalCoolingAmountCalculator>(sum);
    Prices<ReactorRadReductionCalculator>(sum);
    Prices<ReactorHeatReductionCalculator>(sum);
    Prices<ReactorMaxHeatCalculator>(sum);
    Prices<IncreaseMoneyGrowthCalculator>(sum);
    Prices<IncreaseCreditGrowthCalculator>(sum);
    Research<ResearchRunSpeedCalculator>(sum);
    Research<ResearchCoolingAmountCalculator>(sum);
    Research<ResearchHealthCalculator>(sum);
    Research<ResearchHealthRegenCalculator>(sum);
    Research<ResearchDefenseCalculator>(sum);
    Research<ResearchCriticalDamageCalculator>(sum);
    Research<ResearchMaxReactorHeatCalculator>(sum);
    Research<ResearchIncreaseMoneyGrowthCalculator>(sum);
    Research<ResearchIncreaseCreditGrowthCalculator>(sum);
    Research<ResearchResearchSpeedCalculator>(sum);
    Research<ResearchUpgradeCreditCostCalculator>(sum);
    Research<ResearchUpgradeCashCostCalculator>(sum);
    Research<ResearchElectricityPerRod>(sum);
    Research<ResearchReduceRodCostCalculator>(sum);
    Research<ResearchIncreaseTimeSpeedCalculator>(sum);
    benchmark::DoNotOptimize(sum);
  }
  SaveGameController::UnloadGame();
}

void BM_UpgradeEffectsOnly(benchmark::State& state) {
  SetUpMidGameSave();
  for (auto _ : state) benchmark::DoNotOptimize(Effects());
  SaveGameController::UnloadGame();
}

BENCHMARK(BM_AllLinesFullEvaluation);
BENCHMARK(BM_UpgradeEffectsOnly);

}  // namespace
