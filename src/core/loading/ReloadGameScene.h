#pragma once

#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Core {

// The transition scene's driver: loads the scene named by SceneController and
// activates it once it has loaded and at least loadCountdown seconds of scaled
// frame time have passed.
class ReloadGameScene : public Platform::Behaviour {
 public:
  std::shared_ptr<Platform::AsyncOperation> loading;
  float loadCountdown = 1.0f;
  bool loadingIsDone = false;

  void Start() override;
  void Update() override;

 private:
  Platform::Routine LoadNextScene();
};

}  // namespace Core
