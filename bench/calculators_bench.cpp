// One evaluation of every upgrade and research line: each upgrade line's effect values,
// both prices and its cap, and each research line's factor, price and duration. This
// is more than a round frame reads (the round reads effects only); the second case
// measures that part alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "calculators/CurrentRoundData.h"
#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"

namespace {

using Core::SaveGameController;

// A save some way into the game: every level set, manager values at their bases.
void SetUpMidGameSave() {
  auto save = std::make_shared<Core::SaveFileModel>();
  Core::CreditUpgradesModel::VisitFields(*save->CreditUpgrades,
                                         [](const char*, float& level) { level = 37; });
  Core::ResearchUpgradesModel::VisitFields(*save->Research->ResearchUpgrades,
                                           [](const char*, float& level) { level = 21; });
  SaveGameController::SetSaveFile(save);
  Core::CreditUpgradesModel::VisitFields(*Calculators::CurrentRoundData::currentRoundData,
                                         [](const char*, float& level) { level = 12; });
  Managers::GameWideManagerEffects::SetBases();
}

float Effects() {
  float sum = 0;
  Calculators::UpgradeLines::ForEach([&]<class Entry>() { sum += Entry::Effect(); });
  return sum;
}

void BM_AllLinesFullEvaluation(benchmark::State& state) {
  SetUpMidGameSave();
  for (auto _ : state) {
    double sum = Effects();
    Calculators::UpgradeLines::ForEach([&]<class Entry>() {
      using Line = typename Entry::Line;
      sum += Line::CostForNextLevel();
      sum += Line::CreditCostForNextLevel();
      sum += Line::IsMaxLevel() ? 1.0 : 0.0;
    });
    Calculators::ResearchLines::ForEach([&]<class Entry>() {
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
