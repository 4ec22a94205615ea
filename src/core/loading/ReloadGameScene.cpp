#include "core/loading/ReloadGameScene.h"

#include <string>

#include "core/loading/SceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Core {

namespace {
constexpr float kLoadedProgress = 0.9f;  // a held background load waits here
}  // namespace

void ReloadGameScene::Start() { StartCoroutine(LoadNextScene()); }

Platform::Routine ReloadGameScene::LoadNextScene() {
  // The call clears the stored name, so it is made once and the result is kept.
  std::string scene = SceneController::GetSceneToLoad();
  // Opened with no scene (or an unknown one), it would wait forever; it loads the
  // main scene instead.
  if (scene.empty()) {
    Platform::Debug::LogError(
        "The transition scene has no scene to load; it loads the main scene.");
    scene = SceneController::mainGameScene;
  }
  loading = Platform::SceneManager::LoadSceneAsync(scene);
  if (!loading && scene != SceneController::mainGameScene) {
    loading = Platform::SceneManager::LoadSceneAsync(SceneController::mainGameScene);
  }
  if (!loading) co_return;
  loading->allowSceneActivation = false;
  while (loading->progress() < kLoadedProgress) co_await Platform::NextFrame{};
}

void ReloadGameScene::Update() {
  loadCountdown -= Platform::Time::deltaTime();
  // Tested before loadingIsDone is updated below, so activation comes at least one frame after the
  // load is seen to be ready. With steps of 0.25 s, a countdown of 1.0 reaches 0 on the fourth
  // frame.
  if (loadCountdown <= 0 && loadingIsDone) {
    loading->allowSceneActivation = true;
    Platform::GameObject::Destroy(gameObject());
  }
  if (loading && loading->progress() >= kLoadedProgress) loadingIsDone = true;
}

}  // namespace Core
