#pragma once

#include "platform/engine/Prefab.h"
#include "player_services/settings/account/AccountPanel.h"

namespace PlayerServices {

// The create-account panel: adds an e-mail address and password to this device's
// account (the backend's user name is the player id). Success raises AccountCreated
// and closes the panel.
//
// Template() builds "CreateAccount": CreateAccount/Panel/{Title, EmailCaption, Email,
// PasswordCaption, Password, Warning, Create, Close}.
class CreateAccountPrefab : public AccountPanel {
 public:
  Platform::Button* createAccount = nullptr;

  static const Platform::Prefab& Template();

  void CreateAccount();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription createClick_;
};

}  // namespace PlayerServices
