#pragma once

#include <functional>
#include <vector>

#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Managers {

class ManagerCardPrefab;

// The card widgets a screen spawned into one of its areas, in order.
using CardWidgetList = std::vector<Platform::ObjectRef<ManagerCardPrefab>>;

// Returns the object to the pool if it is still where the screen put it, under `area`:
// after the pool took everything back (a scene change), another screen may hold it.
void DespawnFrom(Platform::GameObject* area, Platform::GameObject* object);
// The same for every widget of the list, which is then empty.
void DespawnAll(Platform::GameObject* area, CardWidgetList& widgets);

// Subscribes `handler` to the events after which the owned cards may differ: a card
// drawn, equipped, unequipped, or a merge.
void SubscribeToCardChanges(std::vector<Platform::Subscription>& subscriptions,
                            const std::function<void()>& handler);

}  // namespace Managers
