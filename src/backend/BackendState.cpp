/*
 * Defines the one shared backend state and the function that restores it, which registers itself
 * during static initialization. The classes' own statics are reset first, then the fields shared
 * here.
 */
#include "backend/BackendState.h"

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "platform/engine/StaticRegistry.h"

namespace Backend {

BackendState backendState;

void ResetBackendState() {
  PlayFabCloudSave::ResetStatics();
  PlayFabGeneralCalls::ResetStatics();
  PlayFabLogin::ResetStatics();
  PlayFabService::ResetStatics();
  BackendState& s = backendState;
  // Brings back the member initializers, so playfabId holds a string again while entityId holds
  // none. The controller pointers are only nulled, their objects not deleted.
  s.login = {};
  s.controllers = {};
  s.events.AccountLinked.Clear();
  s.events.UploadHeldForChoice.Clear();
  s.events.LeaderboardUpdated.Clear();
  s.listOfLogs.clear();
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetBackendState);
}  // namespace

}  // namespace Backend
