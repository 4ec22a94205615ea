#pragma once

#include <string>
#include <string_view>

#include "core/CoreState.h"

namespace Core {

// The scene names and the reload of the main scene through the transition scene.
class SceneController {
 public:
  static inline const std::string mainGameScene = "MainGameScene";
  static inline const std::string transitionScene = "TransitionScene";
  // The scene the transition scene loads next; it takes and clears it.
  static inline std::string& sceneToLoad = coreState.scenes.sceneToLoad;

  // Reloads the main scene through the transition scene.
  static void LoadMainGameScene();
  // Returns every pooled object to the pool, then loads the transition scene in the
  // background with activation allowed.
  static void LoadTransitionScene();
  static void SetSceneToLoad(std::string scene) { sceneToLoad = std::move(scene); }
  // Returns sceneToLoad and clears it.
  static std::string GetSceneToLoad();
  static bool IsSceneSet() { return !sceneToLoad.empty(); }
  // Loads the named scene in the background with activation allowed.
  static void LoadScene(std::string_view scene);
  static void ResetStatics() { sceneToLoad.clear(); }
};

}  // namespace Core
