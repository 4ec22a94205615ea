/*
 * Turns a tapped pickup into saved gems. The despawn comes last because OnDespawned sets
 * gemsToCollect back to 0.
 */
#include "round/GemPickupPrefab.h"

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"

namespace Round {

void GemPickupPrefab::Collect() {
  Core::SaveGameController::AddToGems(gemsToCollect);
  Core::EventsController::FireGemsChanged();
  Platform::ObjectPool::Despawn(gameObject());
}

}  // namespace Round
