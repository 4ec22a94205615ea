#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
}

namespace Progression {

// The research choice pop-up: one SelectResearchLineItem per research line. It closes
// when a research starts, or by its close button or the dimmed area around it.
class SelectResearchPrefab : public Platform::Behaviour {
 public:
  Platform::Button* blockerPanel = nullptr;
  Platform::Button* closeButton = nullptr;

  // Returns the pop-up to the pool.
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription onStarted_;
  Platform::Subscription blockerClick_;
  Platform::Subscription closeClick_;
};

}  // namespace Progression
