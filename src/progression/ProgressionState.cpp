#include "progression/ProgressionState.h"

#include "platform/engine/StaticRegistry.h"

namespace Progression {

constinit ProgressionState progressionState;

void ResetProgressionState() { progressionState = ProgressionState{}; }

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetProgressionState);
}  // namespace

}  // namespace Progression
