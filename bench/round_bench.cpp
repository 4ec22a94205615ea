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

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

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

// A benchmark times only the screen it means to: with another on top (a start-up
// panel left open, the intended panel not open) it stops with an error.
bool OnTop(benchmark::State& state, const std::string& expected) {
  const std::string problem = MainScene::CheckTop(expected);
  if (problem.empty()) return true;
  state.SkipWithError(problem.c_str());
  return false;
}

// The main scene with the start-up panels closed and a round of `workers` running.
bool RoundOnTop(benchmark::State& state, int workers) {
  if (!MainScene::CloseStartUpPanels()) return OnTop(state, "");
  MainScene::MakeSturdy(workers);
  MainScene::StartRoundWith(workers);
  return OnTop(state, "");
}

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
  if (!RoundOnTop(state, workers)) return;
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

// Drawing alone: each iteration steps a frame untimed, then draws it. The panel on
// top stays `top` throughout, or the benchmark stops with an error.
void DrawFrames(benchmark::State& state, int workers, const std::string& top) {
  // Untimed: the first drawn frames fill the canvas's caches, as the frames a
  // player saw before did.
  for (int i = 0; i < 3; ++i) {
    Platform::Engine::RunFrame(kFrame);
    Platform::RenderSystem::RenderFrame();
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Platform::Engine::RunFrame(kFrame);
    if (++frames == kFramesPerRound || (workers > 0 && !MainScene::RoundRunning())) {
      MainScene::EndRound();
      MainScene::StartRoundWith(workers);
      frames = 0;
    }
    if (!OnTop(state, top)) break;
    state.ResumeTiming();
    Platform::RenderSystem::RenderFrame();
  }
}

// A running round as the player sees it: the start-up panels closed, nothing over it.
void BM_MainSceneRoundDraw540x960(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  MainScene scene;
  if (!RoundOnTop(state, workers)) return;
  DrawFrames(state, workers, "");
  state.counters["workers"] = static_cast<double>(MainScene::Round().spawnedPersonnel.size());
}
BENCHMARK(BM_MainSceneRoundDraw540x960)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// A first start's volume panel over a running round of 50 workers: the modal dim with
// the round moving behind it.
void BM_MainSceneVolumePanelOverRoundDraw540x960(benchmark::State& state) {
  MainScene scene;
  if (!OnTop(state, MainScene::kVolumePanel)) return;
  MainScene::MakeSturdy(50);
  MainScene::StartRoundWith(50);
  if (!OnTop(state, MainScene::kVolumePanel)) return;
  DrawFrames(state, 50, MainScene::kVolumePanel);
}
BENCHMARK(BM_MainSceneVolumePanelOverRoundDraw540x960)->Unit(benchmark::kMillisecond);

// The round-over panel open over the round's last picture: a modal panel that dims
// everything behind it, after its opening.
void BM_MainSceneRoundOverPanelDraw540x960(benchmark::State& state) {
  MainScene scene;
  if (!RoundOnTop(state, 50)) return;
  Platform::Engine::RunFrames(60, kFrame);
  MainScene::EndRound();  // quitting the round opens the panel too
  Platform::Engine::RunFrames(60, kFrame);
  if (!OnTop(state, MainScene::kRoundOverPanel)) return;
  DrawFrames(state, 0, MainScene::kRoundOverPanel);
}
BENCHMARK(BM_MainSceneRoundOverPanelDraw540x960)->Unit(benchmark::kMillisecond);

// The first kOpeningFrames frames of the round-over panel as it opens (the dim comes
// in, the panel grows): each iteration draws one of them, the round ended again every
// kOpeningFrames. Counters: the median, the 90th percentile and the slowest of
// those frames.
constexpr int kOpeningFrames = 30;

void BM_MainSceneRoundOverOpeningFrames540x960(benchmark::State& state) {
  MainScene scene;
  if (!RoundOnTop(state, 50)) return;
  Platform::Engine::RunFrames(60, kFrame);
  // The first opening of a run also paints the panel's pictures into the caches, as
  // a player's first round-over of a run does: timed are the later ones.
  MainScene::EndRound();
  Platform::Engine::RunFrames(kOpeningFrames, kFrame);
  Platform::RenderSystem::RenderFrame();
  if (!MainScene::PressOnTopPanel("Home") || !OnTop(state, "")) return;
  MainScene::StartRoundWith(50);
  Platform::Engine::RunFrames(60, kFrame);
  Platform::RenderSystem::RenderFrame();
  std::vector<double> times;
  int frame = kOpeningFrames;
  for (auto _ : state) {
    if (frame == kOpeningFrames) {
      MainScene::EndRound();
      frame = 0;
    }
    Platform::Engine::RunFrame(kFrame);
    if (!OnTop(state, MainScene::kRoundOverPanel)) break;
    const auto start = std::chrono::steady_clock::now();
    Platform::RenderSystem::RenderFrame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    if (++frame == kOpeningFrames) {
      // Home, as a player leaves the panel, and a new round, drawn, for the next
      // opening.
      if (!MainScene::PressOnTopPanel("Home") || !OnTop(state, "")) break;
      MainScene::StartRoundWith(50);
      Platform::Engine::RunFrames(60, kFrame);
      Platform::RenderSystem::RenderFrame();
    }
  }
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2] * 1e3;
  state.counters["p90_ms"] = times[times.size() * 9 / 10] * 1e3;
  state.counters["max_ms"] = times.back() * 1e3;
}
BENCHMARK(BM_MainSceneRoundOverOpeningFrames540x960)
    ->Iterations(kOpeningFrames * 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The landing page at rest, drawn.
void BM_MainSceneLandingDraw540x960(benchmark::State& state) {
  MainScene scene;
  if (!MainScene::CloseStartUpPanels() && !OnTop(state, "")) return;
  DrawFrames(state, 0, "");
}
BENCHMARK(BM_MainSceneLandingDraw540x960)->Unit(benchmark::kMillisecond);

// The landing page at rest as the window runs it: a frame whose picture is compared
// with the one shown (and found unchanged, so not drawn).
void BM_MainSceneLandingAtRestWindowFrame(benchmark::State& state) {
  MainScene scene;
  if (!MainScene::CloseStartUpPanels() && !OnTop(state, "")) return;
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::WhenChanged);
  Platform::Engine::RunFrames(2, kFrame);
  for (auto _ : state) Platform::Engine::RunFrame(kFrame);
  state.counters["drawn"] = Platform::RenderSystem::lastFrameDrawn() ? 1 : 0;
}
BENCHMARK(BM_MainSceneLandingAtRestWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
