/*
 * Defines the calculators' shared state and registers its reset during static initialization.
 */
#include "calculators/CalculatorsState.h"

#include "platform/engine/StaticRegistry.h"

namespace Calculators {

CalculatorsState calculatorsState;

// Assigns in place, so references bound to the fields stay valid.
void ResetCalculatorsState() { calculatorsState = CalculatorsState{}; }

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetCalculatorsState);
}  // namespace

}  // namespace Calculators
