/*
 * Drives the backend connection from a persistent engine object. StartAndConnect runs the sign-in,
 * the account flag and the log merge in that order, since the later steps read data of the
 * signed-in player. Update counts down separately and starts a new sign-in when the period is
 * over.
 */
#include "backend/PlayFabIntegrationController.h"

#include "backend/PlayFabLogging.h"
#include "backend/PlayFabLogin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Backend {
namespace {

using Platform::Pending;

Pending<PlayFabConnectionStateEnum> Connect() {
  const bool signedIn = co_await PlayFabLogin::Login();
  (void)signedIn;
  // Tests the stored identity, not the sign-in's result: a failed sign-in leaves an earlier
  // identity in place, and the sequence then goes on.
  if (!PlayFabLogin::IsConnectedToPlayfab()) co_return PlayFabConnectionStateEnum::ConnectionFailed;
  if (co_await PlayFabLogin::IsLoggedIntoPlayfabAccount()) PlayFabLogin::SetAccountCreated(true);
  const bool merged = co_await PlayFabLogging::LoadExistingLogFiles();
  (void)merged;
  co_return PlayFabConnectionStateEnum::ConnectionSuccess;
}

Pending<void> Refresh() {
  const bool signedIn = co_await PlayFabLogin::Login();
  (void)signedIn;
}

}  // namespace

Platform::GameObject* PlayFabIntegrationController::Create() {
  Platform::GameObject* object = Platform::GameObject::Create("PlayfabIntegrationController");
  Platform::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<PlayFabIntegrationController>();
  return object;
}

void PlayFabIntegrationController::Awake() {
  Instance = this;
  currentloginExpirationTimer = loginExpirationTimer;
}

void PlayFabIntegrationController::OnDestroy() {
  // An older object destroyed after a newer one has woken must not clear the newer one's Instance.
  if (Instance == this) Instance = nullptr;
}

void PlayFabIntegrationController::Update() {
  currentloginExpirationTimer -= Platform::Time::deltaTime();
  if (currentloginExpirationTimer < 0.0f) {
    // Set to the full period, so the overshoot is dropped: at -0.02 the next countdown starts from
    // 36000, not 35999.98.
    currentloginExpirationTimer = loginExpirationTimer;
    RefreshLogin();
  }
}

Pending<PlayFabConnectionStateEnum> PlayFabIntegrationController::StartAndConnect() {
  return Connect();
}

void PlayFabIntegrationController::RefreshLogin() {
  if (PlayFabLogin::IsSignInPending()) return;
  Platform::StartNoWait(Refresh());
}

void PlayFabIntegrationController::ResetStatics() { Instance = nullptr; }

}  // namespace Backend
