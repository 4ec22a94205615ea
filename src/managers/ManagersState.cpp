/*
 * Defines the one object that holds the managers' shared state, and registers its reset with the
 * static registry while the program's statics are being initialised.
 */
#include "managers/ManagersState.h"

#include "managers/ManagerController.h"
#include "managers/scripts/ManagerEvents.h"
#include "platform/engine/StaticRegistry.h"

namespace Managers {

constinit ManagersState managersState;

void ResetManagersState() {
  managersState.controller = nullptr;
  ManagerEvents::ResetStatics();
  ManagerController::ResetStatics();
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetManagersState);
}  // namespace

}  // namespace Managers
