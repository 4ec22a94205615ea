// The game as a player runs it, in the benchmark's process: the start scene, the
// background load of the real main scene (UI, views, round objects) at the default
// window of 540x960, and rounds started and filled with workers the way play does.
#pragma once

#include <string>

#include "Folder.h"
#include "app/MainGameScene.h"
#include "core/loading/StartUpScenes.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/CacheFile.h"
#include "platform/storage/DataFolder.h"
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

 private:
  Folder folder_;
};

}  // namespace Bench
