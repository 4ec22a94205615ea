/*
 * Runs the part of an account panel that does not depend on its request. Enabling wires the fields
 * and the close button, typing updates the validity fields and the warning line, and a derived
 * panel calls CheckFields and then Submit. A ticket from showing_ ties each answer to the showing
 * that sent it, while submitting_ blocks a second request. Disabling undoes the wiring and wipes
 * the password.
 */
#include "player_services/settings/account/AccountPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "player_services/settings/SettingsLayout.h"

namespace PlayerServices {

void AccountPanel::OnEnable() {
  // Tickets taken in an earlier showing stop being current, so a late answer cannot touch this
  // one.
  showing_.Next();
  submitting_ = false;
  if (close != nullptr) closeClick_ = close->onClick.Subscribe([this] { Close(); });
  if (email != nullptr) {
    emailChange_ =
        email->onValueChanged.Subscribe([this](const std::string& text) { ValidateEmail(text); });
  }
  if (password != nullptr) {
    passwordChange_ = password->onValueChanged.Subscribe(
        [this](const std::string& text) { ValidatePassword(text); });
  }
  SetWarning("");
}

void AccountPanel::OnDisable() {
  showing_.Next();
  submitting_ = false;
  closeClick_.Reset();
  emailChange_.Reset();
  passwordChange_.Reset();
  if (password != nullptr) password->ClearSecurely();
}

void AccountPanel::ValidateEmail(const std::string& text) {
  std::string warning;
  emailValid = AccountInfoValidation::ValidateEmail(text, warning);
  SetWarning(warning);
}

void AccountPanel::ValidatePassword(const std::string& text) {
  std::string warning;
  passwordValid = AccountInfoValidation::ValidatePassword(text, warning);
  SetWarning(warning);
}

bool AccountPanel::CheckFields() {
  ValidateEmail(email != nullptr ? email->text() : std::string());
  // Returning here keeps the e-mail warning on the line; the password check would overwrite it,
  // even with an empty text when the password is valid.
  if (emailValid != ValidationStatus::Valid) return false;
  if (password == nullptr) return true;
  ValidatePassword(password->text());
  return passwordValid == ValidationStatus::Valid;
}

void AccountPanel::Submit(Platform::Button* submit,
                          const std::function<Platform::Pending<bool>()>& request,
                          std::string failureText, std::function<void()> succeeded) {
  if (submitting_) return;  // one request at a time
  submitting_ = true;
  if (submit != nullptr) submit->SetInteractable(false);
  // The ticket is taken before the request starts, so it belongs to the showing in which the
  // player submitted.
  const Platform::ShowingToken::Ticket ticket = showing_.Take();
  request().Then([this, ticket, submit, failureText = std::move(failureText),
                  succeeded = std::move(succeeded)](const Platform::Pending<bool>& answer) {
    // This test precedes the change to submitting_, which by now may belong to a request of a
    // newer showing.
    if (!ticket.Current()) return;  // the panel was hidden meanwhile
    submitting_ = false;
    if (submit != nullptr) submit->SetInteractable(true);
    // The failure branch returns before value() is read, since a failed request has no answer to
    // read.
    if (answer.failed()) {
      Platform::Debug::LogException(answer.failure());
      SetWarning(failureText);
      return;
    }
    if (answer.value()) {
      succeeded();
    } else {
      SetWarning(failureText);
    }
  });
}

void AccountPanel::SetWarning(const std::string& text) {
  if (warningMessage != nullptr) warningMessage->SetText(text);
}

void AccountPanel::Close() { Platform::ObjectPool::Despawn(gameObject()); }

AccountPanelLayout BuildAccountPanel(Platform::GameObject& root, AccountPanel& account,
                                     const char* title, bool withPassword, float height) {
  AccountPanelLayout layout;
  layout.panel = Window(root, title, height);
  account.email = Field(layout.panel, "Email", "E-mail", "name@example.com", 150);
  // With a password field, y goes from 340 to 530 for the warning and nextY is 620; without one,
  // the warning sits at 340 and nextY is 430.
  float y = 340;
  if (withPassword) {
    account.password =
        Field(layout.panel, "Password", "Password", "At least 6 characters", y, true);
    y += 190;
  }
  account.warningMessage = Line(layout.panel, "Warning", y, 70, 36, Platform::Palette::Amber);
  account.close = Action(layout.panel, "Close", "Close", Platform::Palette::Slate, 260,
                         height - 170, 400, 130, 54);
  layout.nextY = y + 90;
  return layout;
}

}  // namespace PlayerServices
