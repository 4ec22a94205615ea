#pragma once

#include "platform/engine/Vector2.h"

namespace Round {

// A worker's route: where it first goes, the supply point of every later trip and
// the delivery point at the reactor. Points of the round's map (depth 0), set with
// the map's content and never saved.
struct RouteModel {
  Platform::Vector2 FirstPickup;
  Platform::Vector2 SupplyPickup;
  Platform::Vector2 ReactorDropoff;
};

}  // namespace Round
