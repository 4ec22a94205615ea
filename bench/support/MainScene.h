// The game as a player runs it, in the benchmark's process: the start scene, the
// background load of the real main scene (UI, views, round objects) at the default
// window of 540x960, and rounds started and filled with workers the way play does.
#pragma once

#include <string>

#include "Folder.h"
#include "Wiring.h"
#include "app/MainGameScene.h"
#include "core/loading/StartUpScenes.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/CacheFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRoot.h"
#include "round/RoundController.h"

namespace Bench {

inline constexpr double kFrame = 1.0 / 60.0;

// The main scene of a first start, headless: drawn only when a benchmark draws it.
// The autosave is moved an hour of play away (it writes to disk, which is not a frame's
// work), and the save key takes one iteration.
class MainScene {
 public:
  using SaveGameController = Core::SaveGameController;

  MainScene() {
    Platform::Engine::Reset();
    Platform::StaticRegistry::ResetAll();
    Platform::Settings::LoadFromText(R"({"savePassword": ")" + std::string(66, 's') +
                                     R"(", "saveKdfIterations": 1, "saveCooldown": 3600})");
    Platform::DataFolder::Set(folder_.path());
    Platform::CacheFolder::Set(folder_.path() / "cache");
    Platform::Input::SetWindowSize(540, 960);
    Platform::Random::InitState(1);
    Platform::RenderSystem::Install();
    Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
    Core::StartUpScenes::Register();
    Bench::WireMainScene();
    App::MainGameScene::Register();
    Platform::SceneManager::LoadScene(Core::StartUpScenes::startScene);
    for (int i = 0; i < 100 && Platform::SceneManager::GetActiveScene().name() != "MainGameScene";
         ++i) {
      Platform::Engine::RunFrame(kFrame);
    }
    Platform::Engine::RunFrames(10, kFrame);
  }
  ~MainScene() {
    Platform::Engine::Reset();
    Platform::StaticRegistry::ResetAll();
  }
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  // The names of the panels the benchmarks time.
  static constexpr const char* kVolumePanel = "SetInitVolume";
  static constexpr const char* kRoundOverPanel = "RoundOver";

  static Round::RoundController& Round() { return *Round::RoundController::Instance; }

  // Workers that outcool the reactor and outlive the radiation, so that a round
  // keeps running with `workers` of them.
  static void MakeSturdy(int workers) {
    auto levels = SaveGameController::GetCreditUpgrades();
    levels->MaxPersonnelUpgradeLevel = static_cast<float>(workers - 1);
    levels->HealthLevel = 100000;
    levels->CoolingLevel = 5000;
  }

  // Starts a round (as the start button does) and brings its workers in at once, as
  // its spawn routine does one a second.
  static void StartRoundWith(int workers) {
    Round().StartRound();
    while (static_cast<int>(Round().spawnedPersonnel.size()) < workers) {
      Round().SpawnNewPersonnel();
    }
    Platform::Engine::RunFrame(kFrame);
  }

  static void EndRound() { Round().EndRound(); }

  static bool RoundRunning() { return Round::RoundController::roundInProgress; }

  // The modal panel on top of the screen (the object whose InputBlocker catches a
  // pointer at the window's centre), or nullptr when what lies there is not modal.
  // The UI is laid out first: headless, only a drawn frame lays it out.
  static Platform::GameObject* TopPanel() {
    Platform::UIEventSystem::LayoutAll();
    const Platform::Vector2 centre{static_cast<float>(Platform::Input::windowWidth()) / 2,
                                   static_cast<float>(Platform::Input::windowHeight()) / 2};
    const auto roots = Platform::UIRoot::ActiveRoots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
      Platform::GameObject* hit = (*root)->Raycast(centre);
      if (hit == nullptr) continue;
      for (Platform::GameObject* o = hit; o != nullptr; o = o->parent()) {
        auto* blocker = o->GetComponent<Platform::InputBlocker>();
        if (blocker != nullptr && blocker->enabled()) return o;
      }
      return nullptr;
    }
    return nullptr;
  }
  // Its name, or "" with none.
  static std::string TopPanelName() {
    Platform::GameObject* top = TopPanel();
    return top != nullptr ? top->name : std::string();
  }

  // Closes the panels a start opens over the landing page (the first start's volume
  // panel and whatever else asks first) as the back key does; true when none is left.
  static bool CloseStartUpPanels() {
    for (int i = 0; i < 8 && TopPanel() != nullptr; ++i) {
      Platform::Input::PushBack();
      Platform::Engine::RunFrames(30, kFrame);
    }
    return TopPanel() == nullptr;
  }

  // Presses the button `name` of the panel on top, as a tap does, and runs a second
  // of frames; false when the panel on top has no such button.
  static bool PressOnTopPanel(const std::string& name) {
    Platform::GameObject* top = TopPanel();
    if (top == nullptr) return false;
    for (Platform::Button* button : top->GetComponentsInChildren<Platform::Button>()) {
      if (button->gameObject()->name == name) {
        button->Press();
        Platform::Engine::RunFrames(60, kFrame);
        return true;
      }
    }
    return false;
  }

  // Empty when the panel on top is `expected` ("" for none), else what is wrong: a
  // benchmark times only the screen it means to.
  static std::string CheckTop(const std::string& expected) {
    const std::string top = TopPanelName();
    if (top == expected) return {};
    return "the screen to time is not on top: expected " +
           (expected.empty() ? std::string("no panel") : "the panel " + expected) + ", found " +
           (top.empty() ? std::string("no panel") : "the panel " + top);
  }

 private:
  Folder folder_;
};

}  // namespace Bench
