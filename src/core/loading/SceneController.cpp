/*
 * Changes scenes; a reload leaves its target's name in sceneToLoad, where the transition scene's
 * driver picks it up in Start.
 */
#include "core/loading/SceneController.h"

#include <utility>

#include "platform/engine/ObjectPool.h"
#include "platform/engine/SceneManager.h"

namespace Core {
void SceneController::LoadMainGameScene() {
  // Set before the transition scene is requested, so the name is there when ReloadGameScene asks
  // for it.
  sceneToLoad = mainGameScene;
  LoadTransitionScene();
}

void SceneController::LoadTransitionScene() {
  Platform::ObjectPool::DespawnAll();
  Platform::SceneManager::LoadSceneAsync(transitionScene);
}

std::string SceneController::GetSceneToLoad() { return std::exchange(sceneToLoad, {}); }

void SceneController::LoadScene(std::string_view scene) {
  Platform::SceneManager::LoadSceneAsync(scene);
}

}  // namespace Core
