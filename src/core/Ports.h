#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/PortSlot.h"

namespace Platform {
class GameObject;
}

namespace Core {

class IAnalyticsStartUp;
class ICloudSaveService;
class IGameTextReadouts;
class IReviewPrompt;

// What the core reaches in later layers: the backend, the player services and the
// round. The app hands the real ones over at start (App::InstallWiring); until then,
// and in tests that run without it, the stand-ins named below.
struct Ports {
  // The save's cloud copy, its backup before a full reset and the sign-in state
  // (SaveGameController::CloudSaveService). Stand-in: NotSignedInCloudSaveService.
  std::shared_ptr<ICloudSaveService> cloudSave;
  // The live values that the header and readout texts show. Stand-in:
  // NoRoundTextReadouts.
  std::shared_ptr<IGameTextReadouts> textReadouts;
  // The store-review offer at each start of the main scene. Stand-in:
  // RecordingReviewPrompt.
  std::shared_ptr<IReviewPrompt> reviewPrompt;
  // The analytics start-up, started once by the start scene. Stand-in:
  // AnalyticsStartUpStub.
  std::shared_ptr<IAnalyticsStartUp> analytics;
  // Receives every message of the engine's log (on the main thread) from the start
  // scene on, for the rest of the process: the error log. Stand-in: drops them.
  Platform::Debug::Handler errorLog;
  // Adds further objects to the start scene while it is built (the backend's
  // connection controller). Stand-in: adds none.
  std::function<void()> addStartSceneObjects;
  // Starts the backend connect (device sign-in); the switch to the main scene does
  // not wait for it. Stand-in: does nothing.
  std::function<void()> startBackendConnect;
  // Spawns the leaderboard chooser under the pop-up root and returns it, or null when
  // none opened (LeaderboardsOpener). Empty in the stand-ins: there are no boards,
  // and the settings panel hides its leaderboard button.
  std::function<Platform::GameObject*()> openLeaderboards;

  static Ports StandIns();
  // The names of the empty ports, as "core.cloudSave".
  std::vector<std::string> Missing() const;

  static const Ports& Current() { return Platform::PortSlot<Ports>::Current(); }
  static void Install(Ports ports) { Platform::PortSlot<Ports>::Install(std::move(ports)); }
};

}  // namespace Core
