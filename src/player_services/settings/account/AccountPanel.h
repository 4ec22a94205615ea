#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Pending.h"
#include "platform/engine/ShowingToken.h"
#include "player_services/settings/account/AccountInfoValidation.h"

namespace Platform {
class Button;
class GameObject;
class Label;
class TextInput;
}  // namespace Platform

namespace PlayerServices {

// What the three account panels share: the e-mail field and (except for the
// recovery panel) the masked password field, both checked as the player types, one
// warning line that every check and failure overwrites, the close button, and a
// submit that sends one request at a time.
//
// The password field is emptied (its memory overwritten) whenever the panel hides;
// neither field is logged or stored. An answer that comes after the panel was hidden
// is dropped.
class AccountPanel : public Platform::Behaviour {
 public:
  Platform::Button* close = nullptr;
  Platform::TextInput* email = nullptr;
  Platform::TextInput* password = nullptr;
  Platform::Label* warningMessage = nullptr;
  ValidationStatus emailValid = ValidationStatus::Empty;
  ValidationStatus passwordValid = ValidationStatus::Empty;

  void ValidateEmail(const std::string& text);
  void ValidatePassword(const std::string& text);
  void Close();
  // True while a submitted request waits for its answer.
  bool IsSubmitting() const { return submitting_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The fields' checks on submit, e-mail first; false (the warning says why) when
  // either is not valid. Without a password field only the e-mail is checked.
  bool CheckFields();
  // Sends `request` unless one is under way: on true `succeeded` runs, on false (or
  // a failure, which is also logged) the warning shows `failureText`. `submit` waits
  // while the request is under way.
  void Submit(Platform::Button* submit, const std::function<Platform::Pending<bool>()>& request,
              std::string failureText, std::function<void()> succeeded);
  void SetWarning(const std::string& text);

 private:
  bool submitting_ = false;
  Platform::ShowingToken showing_;
  Platform::Subscription closeClick_;
  Platform::Subscription emailChange_;
  Platform::Subscription passwordChange_;
};

// The account panels' shared look: the modal window with its title, the fields, the
// warning line and the close button; returns the panel's content node.
struct AccountPanelLayout {
  Platform::GameObject* panel = nullptr;
  float nextY = 0;
};
AccountPanelLayout BuildAccountPanel(Platform::GameObject& root, AccountPanel& account,
                                     const char* title, bool withPassword, float height);

}  // namespace PlayerServices
