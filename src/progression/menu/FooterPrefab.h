#pragma once

#include "core/enums/FooterButtonEnum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Progression {

// The main menu's footer: opens the page of the tab that was tapped.
class FooterPrefab : public Platform::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void OpenPage(Core::FooterButtonEnum tab);
  Platform::Subscription onTab_;
};

}  // namespace Progression
