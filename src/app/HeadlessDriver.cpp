#include "app/HeadlessDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/BackendWiring.h"
#include "app/Bootstrap.h"
#include "app/QuitSignal.h"
#include "app/ScenarioRunner.h"
#include "app/bot/BotRun.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataFolder.h"

namespace App {

using Core::SaveGameController;

namespace {

// A headless run that nothing bounds: started by hand, it runs until stopped.
bool OpenEnded(const Options& options) {
  return options.headless && options.bot.empty() && options.scenario.empty() && !options.frames &&
         !options.seconds;
}

}  // namespace

int FinishRun(const Options& options, int code) {
  if (!options.screenshot.empty()) {
    const std::string error = Platform::Screenshot::Take(options.screenshot);
    if (!error.empty()) {
      std::fprintf(stderr, "ovrelux: %s\n", error.c_str());
      if (code == 0) code = 1;
    }
  }
  Platform::Application::NotifyQuit();
  ShutdownBackend();  // after the save on quitting, whose upload it lets finish
  if (code == 0) code = Platform::Application::exitCode();
  // The save on quitting has run by now: a run that could not save, or knows that it
  // cannot (an unusable data folder), says so.
  if (SaveGameController::SaveFailedThisRun() || !SaveGameController::SaveProblem().empty()) {
    std::fprintf(stderr, "ovrelux: the game's progress could not be saved: %s\n",
                 SaveGameController::SaveProblem().empty()
                     ? "a save failed during the run"
                     : SaveGameController::SaveProblem().c_str());
    if (code == 0) code = 1;
  } else if (OpenEnded(options)) {
    // Nothing else shows that a run without a window kept its progress.
    if (SaveGameController::savedGame) {
      std::fprintf(stderr, "ovrelux: saved the game in %s\n",
                   Platform::DataFolder::Get().string().c_str());
    } else {
      std::fputs("ovrelux: stopped before the game had loaded; there was nothing to save\n",
                 stderr);
    }
  }
  Platform::Engine::Shutdown();
  return code;
}

void HeadlessDriver::RunUntilQuit() {
  // Paced to the clock, one frame time per frame, so that an open-ended run keeps
  // real time and leaves the processor idle between frames.
  using Clock = std::chrono::steady_clock;
  const auto frameTime = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(options_.frameTime));
  auto next = Clock::now();
  for (;;) {
    if (QuitSignalReceived()) Platform::Application::Quit();
    if (Platform::Application::quitRequested()) break;
    Platform::Engine::RunFrame(options_.frameTime);
    next += frameTime;
    const auto now = Clock::now();
    if (next < now) next = now;  // fell behind: no catching up in a burst
    std::this_thread::sleep_until(next);
  }
}

int HeadlessDriver::Run() {
  Platform::Input::SetWindowSize(540, 960);
  // Nobody looks at the frames: the scene is drawn only for a screenshot, so rounds
  // and scenarios run at the speed of the simulation.
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
  ScenarioRunner::SetFrameTime(options_.frameTime);
  RegisterGame();

  int code = 0;
  if (Platform::Application::quitRequested()) {
    // The start already failed (a bad settings file): nothing to run.
  } else if (!options_.bot.empty()) {
    code = Bot::RunBot(options_);
  } else if (!options_.scenario.empty()) {
    const std::string error = ScenarioRunner::RunFile(options_.scenario);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      code = 1;
    }
  } else if (!options_.frames && !options_.seconds) {
    std::fprintf(stderr, "ovrelux: running headless, data in %s; Ctrl-C to stop\n",
                 Platform::DataFolder::Get().string().c_str());
    RunUntilQuit();
  } else {
    std::int64_t frames = options_.frames.value_or(0);
    if (options_.seconds) {
      // Whole frames covering the time (the options refuse more than the most).
      frames = std::max<std::int64_t>(
          0, Platform::Time::FramesCovering(*options_.seconds, options_.frameTime));
    }
    for (std::int64_t i = 0; i < frames; ++i) {
      if (QuitSignalReceived()) Platform::Application::Quit();
      if (Platform::Application::quitRequested()) break;
      Platform::Engine::RunFrame(options_.frameTime);
    }
  }
  return FinishRun(options_, code);
}

}  // namespace App
