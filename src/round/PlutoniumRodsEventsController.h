#pragma once

#include "platform/engine/MulticastEvent.h"
#include "round/RoundState.h"

namespace Round {

// The rods feature's event hub. Handlers run at once, inside the raise, in
// subscription order; the static reset drops every subscription.
class PlutoniumRodsEventsController {
 public:
  using GameEvent = Platform::MulticastEvent<>;

  static inline GameEvent& RodsSold = roundState.rodsEvents.RodsSold;
  static inline GameEvent& ElectricityChanged = roundState.rodsEvents.ElectricityChanged;

  static void FireRodsSold() { RodsSold.Raise(); }
  static void FireElectricityChanged() { ElectricityChanged.Raise(); }

  static void ResetStatics();
};

}  // namespace Round
