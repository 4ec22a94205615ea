/*
 * Gives card screens their shared housekeeping: returning spawned widgets to the pool and
 * listening for changes to the owned cards. The subscriptions go into the caller's vector, so they
 * last as long as the caller keeps them there.
 */
#include "managers/ui/CardWidgetList.h"

#include <memory>

#include "managers/scripts/ManagerEvents.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"

namespace Managers {

void DespawnFrom(Platform::GameObject* area, Platform::GameObject* object) {
  if (object != nullptr && object->parent() == area) Platform::ObjectPool::Despawn(object);
}

void DespawnAll(Platform::GameObject* area, CardWidgetList& widgets) {
  for (const auto& widget : widgets) {
    // A reference that no longer leads to a widget is skipped; the list is emptied afterwards in
    // any case.
    if (ManagerCardPrefab* card = widget.get()) DespawnFrom(area, card->gameObject());
  }
  widgets.clear();
}

void SubscribeToCardChanges(std::vector<Platform::Subscription>& subscriptions,
                            const std::function<void()>& handler) {
  using E = ManagerEvents;
  // The card events pass a card that the handler does not take, so this adapter drops it.
  // ManagerMerged passes nothing and takes the handler directly.
  auto withCard = [handler](const std::shared_ptr<Core::ManagerModel>&) { handler(); };
  subscriptions.push_back(E::ManagerPurchased.Subscribe(withCard));
  subscriptions.push_back(E::ManagerEquipped.Subscribe(withCard));
  subscriptions.push_back(E::ManagerUnequipped.Subscribe(withCard));
  subscriptions.push_back(E::ManagerMerged.Subscribe(handler));
}

}  // namespace Managers
