#include "app/Bootstrap.h"

#include <charconv>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/BackendWiring.h"
#include "app/GameWiring.h"
#include "app/MainGameScene.h"
#include "app/Options.h"
#include "app/PlayerServicesWiring.h"
#include "app/QuitSignal.h"
#include "app/ScenarioRunner.h"
#include "backend/PlayFabService.h"
#include "core/loading/StartUpScenes.h"
#include "core/save/SaveGameController.h"
#include "core/save/SaveGameDump.h"
#include "core/shell/ShellScenarioCommands.h"
#include "managers/ManagerBaseDataSO.h"
#include "managers/ManagerScenarioCommands.h"
#include "platform/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UIScenarioCommands.h"
#include "progression/menu/HintsContent.h"
#include "progression/menu/MainMenuBuilder.h"
#include "round/RoundContent.h"
#include "round/RoundScenarioCommands.h"

namespace App {

namespace {

using Core::SaveGameController;
using Core::SaveGameDump;
using Core::ShellScenarioCommands;
using Core::StartUpScenes;

void RegisterSaveCommands() {
  // dump-save FILE: the live save record as the game's JSON text.
  ScenarioRunner::RegisterCommand("dump-save", [](const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return std::string("dump-save needs one file name");
    return SaveGameDump::WriteLiveRecord(arguments[0]);
  });
  // save [COUNT]: saves the game COUNT times (default once), as the shell does.
  ScenarioRunner::RegisterCommand("save", [](const std::vector<std::string>& arguments) {
    long count = 1;
    if (arguments.size() > 1) return std::string("save takes at most one count");
    if (arguments.size() == 1) {
      const std::string& text = arguments[0];
      const auto read = std::from_chars(text.data(), text.data() + text.size(), count);
      if (read.ec != std::errc() || read.ptr != text.data() + text.size() || count < 1) {
        return std::string("save needs a whole number of at least 1");
      }
    }
    if (!SaveGameController::savedGame) return std::string("there is no live save record");
    // A quit signal ends the run between two saves (the save on quitting follows).
    for (long i = 0; i < count && !QuitSignalReceived(); ++i) SaveGameController::SaveGame();
    return std::string();
  });
}

// wait-backend: waits (in wall time, running no frame) until no backend request is under
// way, handing each answer to the game as it comes, so that a scenario's next step sees
// the backend's answers whatever the machine's speed. At most 10 s.
void RegisterBackendCommands() {
  ScenarioRunner::RegisterCommand("wait-backend", [](const std::vector<std::string>& arguments) {
    if (!arguments.empty()) return std::string("wait-backend takes no argument");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (QuitSignalReceived()) return std::string();
      const bool idle = Backend::PlayFabService::Client().WaitIdle(std::chrono::milliseconds(50));
      if (idle && Platform::MainThreadQueue::Count() == 0) return std::string();
      Platform::MainThreadQueue::Drain();
    }
    return std::string("wait-backend: the backend's requests did not end within 10 s");
  });
}

// The round's map and the menu's content are read and checked at start; every main
// scene is built from them. A bad file stops the game, naming the entry.
void RegisterMainScene() {
  try {
    MainGameScene::Register(Round::RoundContent::Load(), Progression::LoadMainMenuContent(),
                            Managers::ManagerBaseDataSO::Load(), Round::RodsContent::Load());
  } catch (const Platform::ContentError& error) {
    Platform::Debug::LogError(std::string(error.what()) + ". The game stops.");
    Platform::Application::QuitWithError();
  }
  Round::RegisterScenarioCommands({ScenarioRunner::RegisterCommand, ScenarioRunner::StepFrames});
  Managers::RegisterScenarioCommands(ScenarioRunner::RegisterCommand);
}

// Every port of the lower layers, filled in start order and handed over at once: the
// backend's (its client made first), the player services', the round's and the main
// scene's screens. A bad backend setting stops the game, naming it, as does a port
// left empty. Returns whether the game goes on.
bool WireGame() {
  GameWiring wiring;  // empty: each port is filled below
  try {
    WireBackend(wiring);
  } catch (const Platform::SettingsError& error) {
    Platform::Debug::LogError(std::string(error.what()) + ". The game stops.");
    Platform::Application::QuitWithError();
    return false;
  }
  WirePlayerServices(wiring, DesktopNotificationDisplay(CurrentOptions().headless));
  MainGameScene::Wire(wiring);
  try {
    InstallWiring(std::move(wiring));
  } catch (const WiringError& error) {
    Platform::Debug::LogError(std::string(error.what()) + ". The game stops.");
    Platform::Application::QuitWithError();
    return false;
  }
  return true;
}

}  // namespace

void StartWorkAhead() {
  if (!CurrentOptions().dataDir.empty()) Platform::DataFolder::Set(CurrentOptions().dataDir);
  SaveGameController::DeriveKeyAhead();
  Platform::AudioClips::MakeAhead();
}

void RegisterGame() {
  if (!CurrentOptions().dataDir.empty()) Platform::DataFolder::Set(CurrentOptions().dataDir);
  // The settings are checked before anything reads them; a bad file stops the start.
  try {
    Platform::Settings::Load();
  } catch (const Platform::SettingsError& error) {
    Platform::Debug::LogError(std::string(error.what()) + ". The game stops.");
    Platform::Application::QuitWithError();
    return;
  }
  if (!WireGame()) return;
  StartUpScenes::Register();
  RegisterSaveCommands();
  RegisterBackendCommands();
  Platform::RenderSystem::Install();
  Platform::UIScenarioCommands::Register(
      {ScenarioRunner::RegisterCommand, ScenarioRunner::StepFrames, ScenarioRunner::frameTime});
  ShellScenarioCommands::Register(&ScenarioRunner::RegisterCommand);
  RegisterMainScene();
  Platform::SceneManager::LoadScene(StartUpScenes::startScene);
}

}  // namespace App
