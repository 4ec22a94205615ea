#pragma once

#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"

namespace Core {

// The start scene's driver: prepares the process when created, then loads the main
// scene in the background and lets it activate as soon as it has loaded, without
// waiting for the backend connect.
class LoadingScene : public Platform::Behaviour {
 public:
  static constexpr int kFrameRateCap = 60;
  // Activation is allowed once the background load has passed this progress.
  static constexpr float kActivateAfterProgress = 0.8f;

  std::shared_ptr<Platform::AsyncOperation> loading;

  // Caps the frame rate, routes the engine's log to the error log for the rest of
  // the process and starts the analytics check.
  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();
};

}  // namespace Core
