/*
 * Gives the scene manager one builder callback for the start scene and one for the transition
 * scene. Register itself creates no objects; the callbacks do, when they are run. Ports::Current()
 * is therefore looked up when the start scene is built, and addStartSceneObjects must be set by
 * then.
 */
#include "core/loading/StartUpScenes.h"

#include "core/Ports.h"
#include "core/loading/LoadingScene.h"
#include "core/loading/ReloadGameScene.h"
#include "core/loading/SaveGameControllerLoader.h"
#include "core/loading/SceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Core {

void StartUpScenes::Register() {
  Platform::SceneManager::RegisterScene(startScene, [](Platform::Scene&) {
    // LoadingScene first, so that the log route exists when the save is read.
    Platform::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
    Platform::GameObject::Create("SaveGameControllerLoader")
        ->AddComponent<SaveGameControllerLoader>();
    // Comes last, so the port's objects are created after the log route and the save loader.
    Ports::Current().addStartSceneObjects();
  });
  Platform::SceneManager::RegisterScene(
      Core::SceneController::transitionScene, [](Platform::Scene&) {
        Platform::GameObject::Create("ReloadGameScene")->AddComponent<ReloadGameScene>();
      });
}

}  // namespace Core
