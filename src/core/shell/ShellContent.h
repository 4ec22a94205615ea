#pragma once

#include <memory>

#include "core/shell/IReviewPrompt.h"
#include "platform/engine/Prefab.h"

namespace Core {

// What the main scene's shell takes from the player services: the first-start
// volume panel and the store-review offer. Until those are set, the panel is an
// empty object named "SetInitVolumePrefab" (nothing shows) and the review offer is a
// RecordingReviewPrompt.
class ShellContent {
 public:
  static const Platform::Prefab& InitVolumePanel();
  static void SetInitVolumePanel(Platform::Prefab prefab);

  static std::shared_ptr<IReviewPrompt> ReviewPrompt();
  static void SetReviewPrompt(std::shared_ptr<IReviewPrompt> prompt);

  // Back to the stand-ins (tests).
  static void ResetStatics();
};

}  // namespace Core
