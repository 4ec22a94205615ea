/*
 * Builds the default set of services the core can run on before real ones are installed, and names
 * the ports that are still empty.
 */
#include "core/Ports.h"

#include "core/loading/StartUpHooks.h"
#include "core/save/ICloudSaveService.h"
#include "core/shell/IReviewPrompt.h"
#include "core/text/IGameTextReadouts.h"

namespace Core {

Ports Ports::StandIns() {
  Ports ports;
  ports.cloudSave = std::make_shared<NotSignedInCloudSaveService>();
  ports.textReadouts = std::make_shared<NoRoundTextReadouts>();
  ports.reviewPrompt = std::make_shared<RecordingReviewPrompt>();
  ports.analytics = std::make_shared<AnalyticsStartUpStub>();
  // An empty lambda still counts as a filled std::function; calling a truly empty one would throw
  // std::bad_function_call.
  ports.errorLog = [](const std::string&, const std::string&, Platform::LogType) {};
  ports.addStartSceneObjects = [] {};
  ports.startBackendConnect = [] {};
  return ports;
}

std::vector<std::string> Ports::Missing() const {
  std::vector<std::string> missing;
  Platform::NoteIfEmpty(missing, "core.cloudSave", cloudSave);
  Platform::NoteIfEmpty(missing, "core.textReadouts", textReadouts);
  Platform::NoteIfEmpty(missing, "core.reviewPrompt", reviewPrompt);
  Platform::NoteIfEmpty(missing, "core.analytics", analytics);
  Platform::NoteIfEmpty(missing, "core.errorLog", errorLog);
  Platform::NoteIfEmpty(missing, "core.addStartSceneObjects", addStartSceneObjects);
  Platform::NoteIfEmpty(missing, "core.startBackendConnect", startBackendConnect);
  Platform::NoteIfEmpty(missing, "core.openLeaderboards", openLeaderboards);
  return missing;
}

}  // namespace Core
