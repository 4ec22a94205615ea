#pragma once

#include <memory>

#include "core/shell/IReviewPrompt.h"
#include "platform/engine/Prefab.h"

namespace Core {

// What the main scene's shell takes from the player services: the first-start
// volume panel and the store-review offer. Until the panel is set, it is an empty
// object named "SetInitVolumePrefab" (nothing shows); the review offer is the core's
// port reviewPrompt (its stand-in a RecordingReviewPrompt).
class ShellContent {
 public:
  static const Platform::Prefab& InitVolumePanel();
  static void SetInitVolumePanel(Platform::Prefab prefab);

  static std::shared_ptr<IReviewPrompt> ReviewPrompt();

  // Back to the stand-ins (tests).
  static void ResetStatics();
};

}  // namespace Core
