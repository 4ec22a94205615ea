#pragma once

#include "platform/engine/Prefab.h"
#include "player_services/settings/account/AccountPanel.h"

namespace PlayerServices {

// The recovery panel: asks the backend to send a password-recovery e-mail.
//
// Template() builds "SendRecoveryEmail": SendRecoveryEmail/Panel/{Title, EmailCaption,
// Email, Warning, Send, Close}.
class SendRecoveryEmailPrefab : public AccountPanel {
 public:
  Platform::Button* sendRecoveryEmail = nullptr;

  static const Platform::Prefab& Template();

  void SendRecoveryEmail();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription sendClick_;
};

}  // namespace PlayerServices
