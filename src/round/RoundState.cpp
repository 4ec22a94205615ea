/*
 * Defines the round's shared state and registers the function that puts it back to its defaults.
 */
#include "round/RoundState.h"

#include "platform/engine/StaticRegistry.h"

namespace Round {

// Initialised before any dynamic initialiser runs, whatever the file order.
constinit RoundState roundState;

void ResetRoundState() {
  RoundState& s = roundState;
  s.money = {};
  s.credits = {};
  s.reactor = {};
  s.radiation = {};
  s.controllers = {};
  s.rodsEvents.RodsSold.Clear();
  s.rodsEvents.ElectricityChanged.Clear();
  s.workerNumbers = {};
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetRoundState);
}  // namespace

}  // namespace Round
