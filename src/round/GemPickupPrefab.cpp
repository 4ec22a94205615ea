/*
 * Pays out a tapped pickup once and then hands it back for reuse.
 */
#include "round/GemPickupPrefab.h"

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"

namespace Assets::Scripts::Prefabs {

void GemPickupPrefab::Collect() {
  // The despawn comes last because OnDespawned clears gemsToCollect.
  QuorvaneStudioBoilerPlate::Controllers::SaveGameController::AddToGems(gemsToCollect);
  Controllers::StaticControllers::EventsController::FireGemsChanged();
  Platform::ObjectPool::Despawn(gameObject());
}

}  // namespace Assets::Scripts::Prefabs
