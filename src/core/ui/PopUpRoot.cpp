/*
 * Finds the parent for pop-ups through the running GameController and spawns them from the object
 * pool beneath it, looking the parent up afresh for each spawn.
 */
#include "core/ui/PopUpRoot.h"

#include "core/shell/GameController.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Prefab.h"

namespace Core {

Platform::GameObject* PopUpRoot() {
  return GameController::Instance != nullptr ? GameController::Instance->safeArea : nullptr;
}

Platform::GameObject* SpawnPopUp(const Platform::Prefab& prefab) {
  Platform::GameObject* parent = PopUpRoot();
  if (!prefab || parent == nullptr) return nullptr;
  return Platform::ObjectPool::Spawn(prefab, parent);
}

}  // namespace Core
