// One evaluation of every upgrade and research line: each upgrade line's effect values,
// both prices and its cap, and each research line's factor, price and duration. This
// is more than a round frame reads (the round reads effects only); the second case
// measures that part alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "calculators/UpgradeLines.h"
#include "calculators/_CurrentRoundData.h"
#include "calculators/research/ResearchLines.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"

namespace {

namespace Calc = Assets::Scripts::Controllers::RoundControllers::Calculators;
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

float Effects() {
  float sum = 0;
  Calc::UpgradeLines::ForEach([&]<class Entry>() { sum += Entry::Effect(); });
  return sum;
}

void BM_AllLinesFullEvaluation(benchmark::State& state) {
  SetUpMidGameSave();
  for (auto _ : state) {
    double sum = Effects();
    Calc::UpgradeLines::ForEach([&]<class Entry>() {
      using Line = typename Entry::Line;
      sum += Line::CostForNextLevel();
      sum += Line::CreditCostForNextLevel();
      sum += Line::IsMaxLevel() ? 1.0 : 0.0;
    });
    Calc::Research::ResearchLines::ForEach([&]<class Entry>() {
      using Line = typename Entry::Line;
      sum += Line::CurrentResearchMultiplier();
      sum += Line::ResearchCostForNextLevel();
      sum += Line::ResearchTimeForNextLevel();
    });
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
