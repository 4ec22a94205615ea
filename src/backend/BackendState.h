#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/LogModel.h"
#include "platform/engine/MulticastEvent.h"

namespace Backend {

class PlayFabIntegrationController;
namespace Leaderboards {
class LeaderBoardController;
class LeaderBoardImplementationController;
}  // namespace Leaderboards

// What the backend's static classes keep between calls, in one place. The classes
// reach their part through their own static members, which name the fields here
// (`PlayFabLogin::entityId` is `backendState.login.entityId`). `ResetBackendState`
// puts all of it back as at process start, together with the requests under way
// that PlayFabCloudSave.cpp, PlayFabGeneralCalls.cpp and PlayFabLogin.cpp keep beside
// their coroutines (reset by their classes' ResetStatics, which it calls). Kept
// elsewhere, with its own reset: the client the app sets (PlayFabService).
struct BackendState {
  // PlayFabLogin: who is signed in.
  struct Login {
    std::optional<std::string> entityId;
    std::optional<std::string> entityType;
    std::optional<std::string> playfabId = std::string();
    std::optional<std::string> UserDisplayName;
    bool AccountCreated = false;
  };
  // The scene objects kept across scene loads.
  struct Controllers {
    PlayFabIntegrationController* integration = nullptr;
    Leaderboards::LeaderBoardController* leaderBoards = nullptr;
    Leaderboards::LeaderBoardImplementationController* leaderBoardScores = nullptr;
  };
  struct Events {
    // PlayFabEventController
    Platform::MulticastEvent<> AccountLinked;
    // PlayFabCloudSave
    Platform::MulticastEvent<> UploadHeldForChoice;
    // Leaderboards::LeaderBoardEvents
    Platform::MulticastEvent<> LeaderboardUpdated;
  };

  Login login;
  Controllers controllers;
  Events events;
  // PlayFabLogging: the error log's records not yet uploaded.
  std::vector<Core::LogModel> listOfLogs;
};

extern BackendState backendState;

// Back to the process-start state: nobody signed in, no requests under way, no scene
// objects, no event handlers, no log records.
void ResetBackendState();

}  // namespace Backend
