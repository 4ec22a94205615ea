/*
 * Installs two callbacks on SaveGameController, then sets up the store and reads the save. A
 * SettingsError from either step ends in a fresh record and a request to quit.
 */
#include "core/loading/SaveGameControllerLoader.h"

#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"

namespace Core {

void SaveGameControllerLoader::Awake() {
  // Both hooks are in place before Setup and LoadLocalGame run, so either call can already use
  // them.
  SaveGameController::despawnAllPooledObjects = [] { Platform::ObjectPool::DespawnAll(); };
  SaveGameController::loadMainGameScene = [] { Core::SceneController::LoadMainGameScene(); };
  try {
    SaveGameController::Setup();
    SaveGameController::LoadLocalGame();
  } catch (const Platform::SettingsError& error) {
    Platform::Debug::LogError(std::string(error.what()) +
                              ". The save cannot be read or written; the game stops.");
    // Keeps savedGame non-null for code that still runs after the quit request.
    SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
    Platform::Application::QuitWithError();
  }
}

}  // namespace Core
