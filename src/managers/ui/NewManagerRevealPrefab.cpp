/*
 * Shows one card in a pooled pop-up that stays until its close button is clicked.
 * ManagerRevealScreen spawns the panel and fills its card widget; the panel itself only handles
 * the click while enabled.
 */
#include "managers/ui/NewManagerRevealPrefab.h"

#include "core/ui/PopUpRoot.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "managers/ui/ManagerScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Managers {

void NewManagerRevealPrefab::OnEnable() {
  if (closeButton != nullptr) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

// Dropping the subscription here keeps a reused panel from answering clicks through an old one.
void NewManagerRevealPrefab::OnDisable() { closeClick_.Reset(); }

void NewManagerRevealPrefab::Setup(const std::shared_ptr<Core::ManagerModel>& manager) {
  if (newManager != nullptr) newManager->SetupNoButton(manager);
}

void NewManagerRevealPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void ManagerRevealScreen::ShowNewManager(const std::shared_ptr<Core::ManagerModel>& manager) {
  Platform::GameObject* panel = Core::SpawnPopUp(NewManagerRevealTemplate());
  auto* reveal = panel ? panel->GetComponent<NewManagerRevealPrefab>() : nullptr;
  // Every pointer on the way is checked, so a missing pop-up or component makes the call do
  // nothing.
  if (reveal != nullptr && reveal->newManager != nullptr)
    reveal->newManager->SetupNoButton(manager);
}

}  // namespace Managers
