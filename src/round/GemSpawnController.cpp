/*
 * Counts down unscaled time during running rounds and, at zero crossings, rolls for one gem pickup
 * inside the spawn area. Game speed therefore does not change how often gems appear.
 */
#include "round/GemSpawnController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "round/GemPickupPrefab.h"
#include "round/RoundController.h"

namespace Round {

void GemSpawnController::Update() {
  const RoundController* round = RoundController::Instance;
  if (!RoundController::roundInProgress || (round && round->roundPaused)) return;
  spawnTimeRemaining -= Platform::Time::unscaledDeltaTime();
  if (spawnTimeRemaining >= 0.0f) return;
  spawnTimeRemaining = totalSpawnTime;
  // With a chance of 0.3, draws from 0.3 upwards place nothing, and the next try waits a full
  // totalSpawnTime.
  if (Platform::Random::Range(0.0f, 1.0f) >= spawnChance || !spawnArea) return;
  const Platform::Vector2 at = GetPoint();
  Platform::GameObject* pickup =
      Platform::ObjectPool::Spawn(gemPickupPrefab, at, 0.0f, spawnArea->gameObject());
  if (auto* gems = pickup ? pickup->GetComponent<Round::GemPickupPrefab>() : nullptr) {
    gems->gemsToCollect = gemReward;
  }
}

// Needs a spawnArea; Update checks it before calling.
Platform::Vector2 GemSpawnController::GetPoint() const {
  const Platform::Bounds2D b = spawnArea->bounds();
  const float x = Platform::Random::Range(b.min.x, b.max.x);
  const float y = Platform::Random::Range(b.min.y, b.max.y);
  return {x, y};
}

}  // namespace Round
