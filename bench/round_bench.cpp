// The round's frame: one engine frame of a running round with N walking workers
// (growth, workers, trigger areas, life check), and a whole round of a fresh save
// played headless from its start to the meltdown.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticRegistry.h"
#include "round/RoundContent.h"
#include "round/RoundObjects.h"
#include "round/_RoundController.h"

namespace {

namespace RC = Assets::Scripts::Controllers::RoundControllers;
using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

constexpr double kFrame = 1.0 / 60.0;

RC::_RoundController* FreshRound(const Round::RoundContent& content) {
  Platform::StaticRegistry::ResetAll();
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  Assets::QuorvaneStudioBoilerPlate::Managers::GameWideManagerEffects::SetBases();
  Platform::Random::InitState(1);
  RC::_RoundController* round =
      Round::BuildRoundObjects(Platform::GameObject::Create("Map"), content).roundController;
  Platform::Engine::RunFrame(kFrame);
  return round;
}

// Starts a round with `workers` workers walking at once.
void StartWith(RC::_RoundController* round, int workers) {
  round->StartRound();
  for (int i = 1; i < workers; ++i) round->SpawnNewPersonnel();
}

void BM_RoundFrame(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  const Round::RoundContent content = Round::RoundContent::Load();
  RC::_RoundController* round = FreshRound(content);
  // Sturdy workers that outcool the reactor, so the round keeps running.
  auto levels = SaveGameController::GetCreditUpgrades();
  levels->MaxPersonnelUpgradeLevel = float(workers - 1);
  levels->HealthLevel = 100000;
  levels->CoolingLevel = 5000;
  StartWith(round, workers);
  int frames = 0;
  for (auto _ : state) {
    Platform::Engine::RunFrame(kFrame);
    if (++frames == 3600 || !RC::_RoundController::roundInProgress) {
      // A minute of play: start over before the growth runs away.
      state.PauseTiming();
      round->EndRound();
      StartWith(round, workers);
      frames = 0;
      state.ResumeTiming();
    }
  }
  state.counters["workers"] = static_cast<double>(round->spawnedPersonnel.size());
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_RoundFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// A fresh save's round, start to meltdown; "realtime_factor" is simulated seconds of
// play per second of wall time.
void BM_FullRoundFreshSave(benchmark::State& state) {
  const Round::RoundContent content = Round::RoundContent::Load();
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RC::_RoundController* round = FreshRound(content);
    state.ResumeTiming();
    round->StartRound();
    int frames = 0;
    while (RC::_RoundController::roundInProgress && frames < 60 * 3600) {
      Platform::Engine::RunFrame(kFrame);
      ++frames;
    }
    simulated += frames * kFrame;
  }
  state.counters["realtime_factor"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["round_seconds"] =
      benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_FullRoundFreshSave)->Unit(benchmark::kMillisecond);

}  // namespace
