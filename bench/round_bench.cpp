// A running round of the real main scene (UI, views, round objects; see
// support/MainScene.h), timed in two parts: the simulation step of one frame (every
// engine phase but drawing) at 10 to 1,000 walking workers, and the drawing of one
// frame by the software renderer at 540x960, as a round shows it and with the
// round-over panel open over it. Each iteration's frame is a new frame of play: the
// workers walk, the numbers change.
//
// A round runs one minute of play and then starts over, before the growth outgrows
// the sturdy workers.
//
// BM_RoundObjectsOnlyStep isolates the round's own mechanism: the same step with the
// round's objects alone (no UI, no views), so that the rest of the main scene's share
// shows as the difference.
#include <benchmark/benchmark.h>

#include <memory>

#include "managers/GameWideManagerEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "round/RoundContent.h"
#include "round/RoundObjects.h"
#include "support/MainScene.h"

namespace {

using Bench::kFrame;
using Bench::MainScene;

constexpr int kFramesPerRound = 3600;

// Each iteration steps one frame of a round with `workers`; a new round is started,
// untimed, when one ends or has run kFramesPerRound frames.
void StepRounds(benchmark::State& state, int workers) {
  int frames = 0;
  for (auto _ : state) {
    Platform::Engine::RunFrame(kFrame);
    if (++frames == kFramesPerRound || !MainScene::RoundRunning()) {
      state.PauseTiming();
      MainScene::EndRound();
      MainScene::StartRoundWith(workers);
      frames = 0;
      state.ResumeTiming();
    }
  }
}

void BM_MainSceneRoundStep(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  MainScene scene;
  MainScene::MakeSturdy(workers);
  MainScene::StartRoundWith(workers);
  StepRounds(state, workers);
  state.counters["workers"] = static_cast<double>(MainScene::Round().spawnedPersonnel.size());
  state.counters["per_worker_ns"] = benchmark::Counter(
      static_cast<double>(workers),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainSceneRoundStep)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_RoundObjectsOnlyStep(benchmark::State& state) {
  using SaveGameController = MainScene::SaveGameController;
  const int workers = static_cast<int>(state.range(0));
  Platform::StaticRegistry::ResetAll();
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  Managers::GameWideManagerEffects::SetBases();
  Platform::Random::InitState(1);
  const Round::RoundContent content = Round::RoundContent::Load();
  Round::BuildRoundObjects(Platform::GameObject::Create("Map"), content);
  Platform::Engine::RunFrame(kFrame);
  MainScene::MakeSturdy(workers);
  MainScene::StartRoundWith(workers);
  StepRounds(state, workers);
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_RoundObjectsOnlyStep)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Drawing alone: each iteration steps a frame untimed, then draws it.
void DrawFrames(benchmark::State& state, int workers) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Platform::Engine::RunFrame(kFrame);
    if (++frames == kFramesPerRound || (workers > 0 && !MainScene::RoundRunning())) {
      MainScene::EndRound();
      MainScene::StartRoundWith(workers);
      frames = 0;
    }
    state.ResumeTiming();
    Platform::RenderSystem::RenderFrame();
  }
}

void BM_MainSceneRoundDraw540x960(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  MainScene scene;
  MainScene::MakeSturdy(workers);
  MainScene::StartRoundWith(workers);
  DrawFrames(state, workers);
  state.counters["workers"] = static_cast<double>(MainScene::Round().spawnedPersonnel.size());
}
BENCHMARK(BM_MainSceneRoundDraw540x960)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The round-over panel over the round's last picture: a modal panel that dims
// everything behind it.
void BM_MainSceneRoundOverPanelDraw540x960(benchmark::State& state) {
  MainScene scene;
  MainScene::MakeSturdy(50);
  MainScene::StartRoundWith(50);
  Platform::Engine::RunFrames(60, kFrame);
  MainScene::EndRound();  // quitting the round opens the panel too
  Platform::Engine::RunFrames(60, kFrame);
  DrawFrames(state, 0);
}
BENCHMARK(BM_MainSceneRoundOverPanelDraw540x960)->Unit(benchmark::kMillisecond);

// The landing page at rest, drawn.
void BM_MainSceneLandingDraw540x960(benchmark::State& state) {
  MainScene scene;
  DrawFrames(state, 0);
}
BENCHMARK(BM_MainSceneLandingDraw540x960)->Unit(benchmark::kMillisecond);

// The landing page at rest as the window runs it: a frame whose picture is compared
// with the one shown (and found unchanged, so not drawn).
void BM_MainSceneLandingAtRestWindowFrame(benchmark::State& state) {
  MainScene scene;
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::WhenChanged);
  Platform::Engine::RunFrames(2, kFrame);
  for (auto _ : state) Platform::Engine::RunFrame(kFrame);
  state.counters["drawn"] = Platform::RenderSystem::lastFrameDrawn() ? 1 : 0;
}
BENCHMARK(BM_MainSceneLandingAtRestWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
