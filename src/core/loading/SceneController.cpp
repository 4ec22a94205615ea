#include "core/loading/SceneController.h"

#include <utility>

#include "platform/engine/ObjectPool.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {
const bool registered = Platform::StaticRegistry::Register(&SceneController::ResetStatics);
}  // namespace

void SceneController::LoadMainGameScene() {
  (void)registered;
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
