#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Vector2.h"

namespace Platform {
class BoxCollider2D;
}

namespace Round {

// Now and then places a gem pickup at a random point of the pickup area while a round
// runs: every totalSpawnTime seconds of unscaled time spent in running, unpaused
// rounds it draws once, and with chance spawnChance places a pickup worth gemReward.
// The countdown carries over between rounds; pickups stay until collected.
class GemSpawnController : public Platform::Behaviour {
 public:
  // Scene settings: the pickup template and the area (also the pickups' parent).
  Platform::Prefab gemPickupPrefab;
  Platform::BoxCollider2D* spawnArea = nullptr;
  float totalSpawnTime = 200.0f;
  float spawnChance = 0.3f;
  std::int32_t gemReward = 2;
  float spawnTimeRemaining = 0.0f;

  void OnEnable() override { spawnTimeRemaining = totalSpawnTime; }
  void Update() override;
  // A uniform point of the area's world bounds: x first, then y.
  Platform::Vector2 GetPoint() const;
};

}  // namespace Round
