#pragma once

#include <string>

namespace Core {

// Registers the start scene (LoadingScene, SaveGameControllerLoader and whatever
// the core's port addStartSceneObjects adds) and the transition scene
// (ReloadGameScene). The main scene is registered by the shell. A run begins with
// Platform::SceneManager::LoadScene(StartUpScenes::startScene).
class StartUpScenes {
 public:
  static inline const std::string startScene = "StartScene";

  static void Register();
};

}  // namespace Core
