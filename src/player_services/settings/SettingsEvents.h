#pragma once

#include <functional>

#include "platform/engine/MulticastEvent.h"
#include "player_services/PlayerServicesState.h"

namespace PlayerServices {

// The settings panels' event hub: AccountCreated is raised when the account panels
// created an e-mail account or found one, so that an open settings panel hides its
// log-in button.
class SettingsEvents {
 public:
  using SettingEvent = std::function<void()>;

  static inline Platform::MulticastEvent<>& AccountCreated =
      playerServicesState.events.AccountCreated;

  // Raises AccountCreated when it has subscribers, else nothing.
  static void FireAccountCreated() { AccountCreated.Raise(); }

  static void ResetStatics() { AccountCreated.Clear(); }
};

}  // namespace PlayerServices
