#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Tweens.h"

namespace Platform {
class Label;
}

namespace Core {

// A toast message: a short text over the game that returns itself to the object
// pool after timeToLive seconds of scaled frame time (it stays while the time scale
// is 0). Shown through the object pool; see InGameNotificationController.
class InGameNotificationPrefab : public Platform::Behaviour {
 public:
  static constexpr float kTimeToLive = 2.5f;

  // The scale pulse that draws attention when the toast is shown.
  struct Pulse {
    float factor = 1.08f;
    float duration = 0.3f;
  };

  Pulse pulse;
  Platform::Label* displayText = nullptr;
  float timeToLive = kTimeToLive;

  // The toast's template: a rounded dark panel near the top of the screen with a
  // centred label "Text", in the 1080×1920 reference frame.
  static Platform::Prefab MakePrefab();

  // Sets the text (copied) and starts the pulse.
  void ShowNotification(std::string_view notification);

  void OnSpawned() override;
  void OnDespawned() override;
  void Update() override;

 private:
  void ClearText();
  Platform::TweenHandle pulseTween_;
};

}  // namespace Core
