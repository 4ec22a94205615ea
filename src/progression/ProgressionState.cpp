/*
 * Defines the shared progressionState and the reset that returns it, together with the statics of
 * the research and upgrade explanation classes, to the start values.
 */
#include "progression/ProgressionState.h"

#include "platform/engine/StaticRegistry.h"
#include "progression/research/ResearchController.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"

namespace Progression {

// Initialised at compile time, so static initialisers in other files can already use it.
constinit ProgressionState progressionState;

void ResetProgressionState() {
  ResearchController::ResetStatics();
  UpgradeExplanationOpener::ResetStatics();
  progressionState = ProgressionState{};
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetProgressionState);
}  // namespace

}  // namespace Progression
