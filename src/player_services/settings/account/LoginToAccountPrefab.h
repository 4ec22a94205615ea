#pragma once

#include "platform/engine/Prefab.h"
#include "player_services/settings/account/AccountPanel.h"

namespace PlayerServices {

// The log-in panel: signs in to an existing e-mail account, which then takes this
// device over (the cloud-or-local choice opens by itself after it). It opens the
// create-account and recovery panels above itself. Opened while the account already
// has an e-mail, it tells the settings panel (AccountCreated) and closes at once.
//
// Template() builds "LoginToAccount": LoginToAccount/Panel/{Title, EmailCaption, Email,
// PasswordCaption, Password, Warning, Login, CreateAccount, ForgotPassword, Close}.
class LoginToAccountPrefab : public AccountPanel {
 public:
  Platform::Button* login = nullptr;
  Platform::Button* createAccount = nullptr;
  Platform::Button* forgotPassword = nullptr;
  Platform::Prefab sendRecoveryEmailPrefab;
  Platform::Prefab createAccountPrefab;

  static const Platform::Prefab& Template();

  void Login();
  void CreateAccount();
  void ForgotPassword();

  void OnEnable() override;
  void OnSpawned() override;
  void OnDisable() override;

 private:
  bool closeAtOnce_ = false;
  Platform::Subscription loginClick_;
  Platform::Subscription createClick_;
  Platform::Subscription forgotClick_;
};

}  // namespace PlayerServices
