/*
 * Finds the node that pop-ups hang under and spawns them there; SpawnPopUp returns null for an
 * empty prefab or a missing node, so check before using the result.
 */
#include "progression/menu/PopUpRoot.h"

#include "platform/engine/ObjectPool.h"
#include "platform/engine/Prefab.h"

namespace Assets::Scripts::UI {

Platform::GameObject* PopUpRoot() {
  // SHELL-HOOK: GameController::Instance->safeArea once the shell is in.
  return Platform::GameObject::FindWithPath("PopUps/SafeArea");
}

Platform::GameObject* SpawnPopUp(const Platform::Prefab& prefab) {
  Platform::GameObject* parent = PopUpRoot();
  if (!prefab || parent == nullptr) return nullptr;
  return Platform::ObjectPool::Spawn(prefab, parent);
}

}  // namespace Assets::Scripts::UI
