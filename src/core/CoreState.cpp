/*
 * Owns the single coreState object and the routine that returns the core's static classes to their
 * starting state.
 */
#include "core/CoreState.h"

#include "core/events/EventsController.h"
#include "core/loading/LoadingScene.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "core/shell/MainSceneShell.h"
#include "core/shell/ShellContent.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {

CoreState coreState;

void ResetCoreState() {
  // First, as it waits for the background save, which reads the record.
  SaveGameController::ResetStatics();
  LoadingScene::ResetStatics();
  EventsController::ResetStatics();
  MainSceneShell::ResetStatics();
  ShellContent::ResetStatics();
  CoreState& s = coreState;
  s.save = {};
  s.scenes = {};
  s.shell = {};
  s.powerUps = {};
}

namespace {
// Initialising this constant is what makes the Register call, during static initialisation; the
// call hands over the reset's address without running it.
const bool registered = Platform::StaticRegistry::Register(&ResetCoreState);
}  // namespace

}  // namespace Core
