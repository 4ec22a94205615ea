/*
 * Wires three ways out of the pop-up, a started research and its two optional buttons, to one
 * Close while it is enabled.
 */
#include "progression/research/SelectResearchPrefab.h"

#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Progression {

using Core::EventsController;

void SelectResearchPrefab::OnEnable() {
  onStarted_ = EventsController::ResearchStarted.Subscribe([this] { Close(); });
  if (blockerPanel) blockerClick_ = blockerPanel->onClick.Subscribe([this] { Close(); });
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

void SelectResearchPrefab::OnDisable() {
  blockerClick_.Reset();
  closeClick_.Reset();
  onStarted_.Reset();
}

// Despawning keeps the object for reuse, which is why OnEnable subscribes anew at each showing.
void SelectResearchPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace Progression
