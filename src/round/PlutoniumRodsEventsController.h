#pragma once

#include "platform/engine/MulticastEvent.h"

namespace Round {

// The rods feature's event hub. Handlers run at once, inside the raise, in
// subscription order; the static reset drops every subscription.
class PlutoniumRodsEventsController {
 public:
  using GameEvent = Platform::MulticastEvent<>;

  static GameEvent RodsSold;
  static GameEvent ElectricityChanged;

  static void FireRodsSold() { RodsSold.Raise(); }
  static void FireElectricityChanged() { ElectricityChanged.Raise(); }

  static void ResetStatics();
};

}  // namespace Round
