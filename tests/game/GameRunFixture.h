#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "app/Bootstrap.h"
#include "app/Options.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "support/TemporaryFolder.h"

namespace GameTests {

// The whole game in-process and headless, started the way the program starts it
// (settings, backend, player services, scenes) in a data folder of its own, and played
// only through widgets found by name.
class GameRunTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  // A headless run of the program in `folder`, with a fixed seed: as in the headless
  // game, frames are drawn only for a screenshot. A second call is the next start once
  // the statics were reset.
  void StartRun(std::uint64_t seed) {
    Platform::Input::SetWindowSize(216, 384);
    Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
    Platform::Settings::LoadFromText("{}");
    Platform::Settings::Set("savePassword", std::string(66, 'k'));
    Platform::Settings::Set("saveKdfIterations", 1000);
    Platform::Random::InitState(seed);
    App::Options options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    App::SetCurrentOptions(options);
    App::RegisterGame();
  }

  static void Frames(int count) { Platform::Engine::RunFrames(count, kFrame); }

  // Runs frames until the button can be pressed; false when it cannot within `seconds`.
  static bool FramesUntilInteractable(const std::string& path, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (Interactable(path)) return true;
      Frames(1);
    }
    return false;
  }

  // Runs frames until the widget is active; false when it is not within `seconds`.
  static bool FramesUntilActive(const std::string& path, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames(1);
      if (Active(path)) return true;
    }
    return false;
  }

  // Runs frames until `done`, false after `seconds` of wall time: for what waits on
  // another process (the backend), however busy the machine.
  static bool FramesUntil(const std::function<bool()>& done, double seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  static bool Active(const std::string& path) {
    Platform::GameObject* o = Platform::UI::Find(path);
    return o != nullptr && o->activeInHierarchy();
  }

  static void Tap(const std::string& path) {
    ASSERT_TRUE(Platform::UI::Click(path)) << path;
    Frames(1);
  }

  static std::string Text(const std::string& path) {
    return Platform::UI::PlainText(path).value_or("<no label at " + path + ">");
  }

  static bool Interactable(const std::string& path) {
    Platform::GameObject* o = Platform::UI::Find(path);
    auto* button = o ? o->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr && button->interactable();
  }

  TestSupport::TemporaryFolder folder;
};

}  // namespace GameTests
