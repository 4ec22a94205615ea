#pragma once

#include "backend/BackendState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Pending.h"

namespace Platform {
class GameObject;
}

namespace Backend {

enum class PlayFabConnectionStateEnum { ConnectionFailed = 0, ConnectionSuccess = 1 };

// The start scene's backend object, kept across scene changes: the connect
// sequence the start scene starts, and the re-sign-in each time
// loginExpirationTimer seconds of scaled frame time have passed (standing still
// while the time scale is 0). A re-sign-in that falls due while a sign-in is under
// way is skipped; the next comes a full period later.
class PlayFabIntegrationController : public Platform::Behaviour {
 public:
  static inline PlayFabIntegrationController*& Instance = backendState.controllers.integration;

  float loginExpirationTimer = 36000.0f;
  float currentloginExpirationTimer = 0.0f;

  // Makes the persistent object with this component (the start scene's builder).
  static Platform::GameObject* Create();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Device sign-in; if connected, the account flag (rewritten when set) and the
  // stored error log's merge. Fails when a step after the sign-in fails.
  Platform::Pending<PlayFabConnectionStateEnum> StartAndConnect();
  void RefreshLogin();

  static void ResetStatics();
};

}  // namespace Backend
