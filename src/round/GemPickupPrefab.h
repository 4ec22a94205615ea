#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Round {

// A gem pickup on the round's map, worth `gemsToCollect` gems. The in-round screens
// wire the tap to Collect.
class GemPickupPrefab : public Platform::Behaviour {
 public:
  std::int32_t gemsToCollect = 0;

  void Setup(std::int32_t gemAmount) { gemsToCollect = gemAmount; }
  // Adds the gems to the save, raises GemsChanged and returns the pickup to the pool.
  void Collect();
  void OnDespawned() override { gemsToCollect = 0; }
};

}  // namespace Round
