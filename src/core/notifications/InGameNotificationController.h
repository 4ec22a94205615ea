#pragma once

#include <string_view>

#include "core/CoreState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class GameObject;
}

namespace Core {

class InGameNotificationPrefab;

// The toast service: shows a short text over the game for 2.5 s. Its object lives
// across scene loads for the rest of the process; Instance is set when it wakes and
// cleared when it is destroyed.
class InGameNotificationController : public Platform::Behaviour {
 public:
  static inline InGameNotificationController*& Instance = coreState.shell.notifications;

  Platform::Prefab notificationPrefab;

  // Creates the service's object (kept across scene loads) unless it exists.
  static InGameNotificationController* EnsureCreated();

  // Spawns a toast under the main-scene shell's pop-up root, sets its text (a text
  // builder's current content is copied) and starts its pulse. Each call shows its own
  // toast. Without a running shell there is nowhere to show it: a warning is logged
  // and nothing is shown. Returns the toast, or nullptr.
  InGameNotificationPrefab* ShowNotification(std::string_view notification);

  void Awake() override;
  void OnDestroy() override;

  static void ResetStatics();
};

}  // namespace Core
