/*
 * Builds the sign-in, create-account and recovery panels and connects their buttons to
 * PlayFabLogin. Each follows the same path: a click checks the fields, copies their text and
 * passes a request to AccountPanel::Submit, whose success callback closes the panel. The sign-in
 * panel also opens the other two as pop-ups, and it closes itself when the account already exists.
 * Each override of OnEnable and OnDisable calls the base version, apart from that early exit, so
 * shared and own subscriptions come and go together.
 */
#include "backend/PlayFabLogin.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "player_services/settings/SettingsEvents.h"
#include "player_services/settings/SettingsLayout.h"
#include "player_services/settings/SettingsTextController.h"
#include "player_services/settings/account/CreateAccountPrefab.h"
#include "player_services/settings/account/LoginToAccountPrefab.h"
#include "player_services/settings/account/SendRecoveryEmailPrefab.h"

namespace PlayerServices {
namespace {

using Backend::PlayFabLogin;
using Platform::GameObject;
namespace Palette = Platform::Palette;

// The layout's nextY is 620 here, so the sign-in button stands at 620, the two smaller buttons
// share a row at 780, and the close button is at 1200 - 170 = 1030.
void BuildLogin(GameObject& root) {
  auto* prefab = root.AddComponent<LoginToAccountPrefab>();
  const AccountPanelLayout layout = BuildAccountPanel(root, *prefab, "Sign in", true, 1200);
  prefab->login =
      Action(layout.panel, "Login", "Sign in", Palette::Teal, 260, layout.nextY, 400, 130, 52);
  prefab->createAccount = Action(layout.panel, "CreateAccount", "Create account", Palette::DeepTeal,
                                 kInnerLeft, layout.nextY + 160, 390, 110, 36);
  prefab->forgotPassword =
      Action(layout.panel, "ForgotPassword", "Forgot password?", Palette::Slate, kInnerLeft + 410,
             layout.nextY + 160, 390, 110, 36);
  prefab->createAccountPrefab = CreateAccountPrefab::Template();
  prefab->sendRecoveryEmailPrefab = SendRecoveryEmailPrefab::Template();
}

void BuildCreate(GameObject& root) {
  auto* prefab = root.AddComponent<CreateAccountPrefab>();
  const AccountPanelLayout layout = BuildAccountPanel(root, *prefab, "Create account", true, 1030);
  prefab->createAccount =
      Action(layout.panel, "Create", "Create", Palette::Teal, 260, layout.nextY, 400, 130, 52);
}

void BuildRecovery(GameObject& root) {
  auto* prefab = root.AddComponent<SendRecoveryEmailPrefab>();
  // Passing false leaves `password` null, which makes CheckFields stop after the e-mail; nextY is
  // then 430.
  const AccountPanelLayout layout =
      BuildAccountPanel(root, *prefab, "Recover password", false, 840);
  prefab->sendRecoveryEmail = Action(layout.panel, "Send", "Send recovery e-mail", Palette::Teal,
                                     160, layout.nextY, 600, 130, 46);
}

std::string Text(const Platform::TextInput* field) {
  return field != nullptr ? field->text() : std::string();
}

}  // namespace

const Platform::Prefab& LoginToAccountPrefab::Template() {
  // The function-local static is constructed on the first call, and later calls return the same
  // prefab.
  static const Platform::Prefab prefab("LoginToAccount", &BuildLogin);
  return prefab;
}

void LoginToAccountPrefab::OnEnable() {
  // The flag is set anew on each enable, so a reused panel does not keep an old value. When it is
  // true, nothing is subscribed; the event is raised here and OnSpawned does the closing.
  closeAtOnce_ = PlayFabLogin::AccountCreated;
  if (closeAtOnce_) {
    SettingsEvents::FireAccountCreated();
    return;
  }
  AccountPanel::OnEnable();
  if (login != nullptr) loginClick_ = login->onClick.Subscribe([this] { Login(); });
  if (forgotPassword != nullptr) {
    forgotClick_ = forgotPassword->onClick.Subscribe([this] { ForgotPassword(); });
  }
  if (createAccount != nullptr) {
    createClick_ = createAccount->onClick.Subscribe([this] { CreateAccount(); });
  }
}

void LoginToAccountPrefab::OnSpawned() {
  // The account has its e-mail already: nothing to sign in to.
  if (closeAtOnce_) Close();
}

void LoginToAccountPrefab::OnDisable() {
  // This also runs after the early exit in OnEnable, when the subscriptions being reset were not
  // made in this showing.
  AccountPanel::OnDisable();
  loginClick_.Reset();
  createClick_.Reset();
  forgotClick_.Reset();
}

void LoginToAccountPrefab::Login() {
  // IsSubmitting is asked first so that a click during a request does not run the checks, which
  // would overwrite the warning line.
  if (IsSubmitting() || !CheckFields()) return;
  const std::string address = Text(email);
  const std::string secret = Text(password);
  // The request lambda may capture the local strings by reference because Submit calls it before
  // returning. The success lambda runs when the answer arrives, possibly after those locals are
  // gone, so it captures only `this`.
  Submit(
      login, [&] { return PlayFabLogin::LoginMasterAccountAndMigrate(address, secret); },
      SettingsTextController::loginFailed, [this] { Close(); });
}

// The sign-in panel is not closed here; the new panel is spawned as a pop-up of its own.
void LoginToAccountPrefab::CreateAccount() { Core::SpawnPopUp(createAccountPrefab); }

void LoginToAccountPrefab::ForgotPassword() { Core::SpawnPopUp(sendRecoveryEmailPrefab); }

const Platform::Prefab& CreateAccountPrefab::Template() {
  static const Platform::Prefab prefab("CreateAccount", &BuildCreate);
  return prefab;
}

void CreateAccountPrefab::OnEnable() {
  AccountPanel::OnEnable();
  if (createAccount != nullptr) {
    createClick_ = createAccount->onClick.Subscribe([this] { CreateAccount(); });
  }
}

void CreateAccountPrefab::OnDisable() {
  AccountPanel::OnDisable();
  createClick_.Reset();
}

void CreateAccountPrefab::CreateAccount() {
  if (IsSubmitting() || !CheckFields()) return;
  const std::string address = Text(email);
  const std::string secret = Text(password);
  // AccountCreated is raised before Close, and only for a true answer that arrives in the showing
  // that sent it; a refused or failed request shows the warning and leaves the panel open with its
  // text for another try.
  Submit(
      createAccount,
      [&] { return PlayFabLogin::CreateMasterAccountFromPanel("", address, secret); },
      SettingsTextController::failedToCreateAccount,
      [this] {
        SettingsEvents::FireAccountCreated();
        Close();
      });
}

const Platform::Prefab& SendRecoveryEmailPrefab::Template() {
  static const Platform::Prefab prefab("SendRecoveryEmail", &BuildRecovery);
  return prefab;
}

void SendRecoveryEmailPrefab::OnEnable() {
  AccountPanel::OnEnable();
  if (sendRecoveryEmail != nullptr) {
    sendClick_ = sendRecoveryEmail->onClick.Subscribe([this] { SendRecoveryEmail(); });
  }
}

void SendRecoveryEmailPrefab::OnDisable() {
  AccountPanel::OnDisable();
  sendClick_.Reset();
}

void SendRecoveryEmailPrefab::SendRecoveryEmail() {
  if (IsSubmitting() || !CheckFields()) return;
  const std::string address = Text(email);
  // Success shows no message: the panel just closes. On failure it stays open with the warning,
  // and the address can be sent again.
  Submit(
      sendRecoveryEmail, [&] { return PlayFabLogin::SendForgotPasswordEmail(address); },
      SettingsTextController::recoveryFailed, [this] { Close(); });
}

}  // namespace PlayerServices
