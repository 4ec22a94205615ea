/*
 * Signs the player in at the start and again at intervals. StartAndConnect runs the connect steps
 * in order, while Update counts down frame time and starts a refresh that nobody awaits. The
 * sign-in state itself lives in PlayFabLogin.
 */
#include "backend/PlayfabIntegrationController.h"

#include "backend/PlayFabLogging.h"
#include "backend/PlayFabLogin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration {
namespace {

using Platform::Pending;

const bool registered =
    Platform::StaticRegistry::Register(&PlayfabIntegrationController::ResetStatics);

Pending<PlayfabConnectionStateEnum> Connect() {
  const bool signedIn = co_await PlayFabLogin::Login();
  (void)signedIn;
  // The stored identity decides, not the result of this sign-in, so a refused attempt still counts
  // as connected while an earlier identity is held.
  if (!PlayFabLogin::IsConnectedToPlayfab()) co_return PlayfabConnectionStateEnum::ConnectionFailed;
  if (co_await PlayFabLogin::IsLoggedIntoPlayfabAccount()) PlayFabLogin::SetAccountCreated(true);
  const bool merged = co_await PlayFabLogging::LoadExistingLogFiles();
  (void)merged;
  co_return PlayfabConnectionStateEnum::ConnectionSuccess;
}

Pending<void> Refresh() {
  const bool signedIn = co_await PlayFabLogin::Login();
  (void)signedIn;
}

}  // namespace

Platform::GameObject* PlayfabIntegrationController::Create() {
  (void)registered;
  Platform::GameObject* object = Platform::GameObject::Create("PlayfabIntegrationController");
  Platform::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<PlayfabIntegrationController>();
  return object;
}

void PlayfabIntegrationController::Awake() {
  Instance = this;
  currentloginExpirationTimer = loginExpirationTimer;
}

void PlayfabIntegrationController::OnDestroy() {
  // A newer component may have taken Instance in its Awake; destroying an older one must not clear
  // that pointer.
  if (Instance == this) Instance = nullptr;
}

void PlayfabIntegrationController::Update() {
  currentloginExpirationTimer -= Platform::Time::deltaTime();
  if (currentloginExpirationTimer < 0.0f) {
    // Restarts from the full period without carrying the overshoot: with 36000, a timer at -0.02
    // goes back to 36000, not 35999.98.
    currentloginExpirationTimer = loginExpirationTimer;
    RefreshLogin();
  }
}

Pending<PlayfabConnectionStateEnum> PlayfabIntegrationController::StartAndConnect() {
  return Connect();
}

void PlayfabIntegrationController::RefreshLogin() {
  if (PlayFabLogin::IsSignInPending()) return;
  Platform::StartNoWait(Refresh());
}

void PlayfabIntegrationController::ResetStatics() { Instance = nullptr; }

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration
