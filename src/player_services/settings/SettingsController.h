#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class GameObject;
}

namespace Round {
class Header;
}

namespace Progression {
class HeaderPrefab;
}

namespace PlayerServices {

// The main scene's object for the settings panels:
// - the back key (Escape on the desktop) does what the phone's back button does: it
//   closes the modal panel drawn on top, in whichever layer it lives, through its
//   close button (a panel without one, such as the round-over panel, stays, and so
//   does everything beneath it), or with no panel open it opens the settings panel,
//   in its in-round form while a round runs (which pauses it);
// - when the automatic upload waits for the cloud-or-local choice (after an e-mail
//   sign-in, or still from an earlier run) the choice panel opens by itself.
class SettingsController : public Platform::Behaviour {
 public:
  // Creates the object and wires both headers' settings buttons and the shell's
  // first-start volume panel to the settings panels. Call before the shell is built.
  static SettingsController* Install(Progression::HeaderPrefab* menuHeader,
                                     Round::Header* roundHeader);

  // Opens the settings panel for a round (when one runs) or for the menu.
  static void OpenSettings();
  // The back key's work; true when it closed or opened something.
  static bool Back();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Platform::Subscription uploadHeld_;
};

}  // namespace PlayerServices
