/*
 * Keeps one toast service reachable through Instance and spawns toasts from its prefab.
 * EnsureCreated builds the service and its template while Instance is null; ShowNotification then
 * needs a running shell with a safe area to parent the toast.
 */
#include "core/notifications/InGameNotificationController.h"

#include <string>

#include "core/notifications/InGameNotificationPrefab.h"
#include "core/shell/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"

namespace Core {
InGameNotificationController* InGameNotificationController::EnsureCreated() {
  // A repeated call gets the existing service, so no second object or template is made.
  if (Instance) return Instance;
  Platform::GameObject* object = Platform::GameObject::Create("InGameNotificationController");
  auto* controller = object->AddComponent<InGameNotificationController>();
  controller->notificationPrefab = InGameNotificationPrefab::MakePrefab();
  Platform::GameObject::DontDestroyOnLoad(object);
  // Inside a scene builder the component wakes after the builder returns.
  Instance = controller;
  return controller;
}

void InGameNotificationController::Awake() { Instance = this; }

void InGameNotificationController::OnDestroy() {
  // Another controller may have taken Instance over since; destroying this one must not clear that
  // newer pointer.
  if (Instance == this) Instance = nullptr;
}

InGameNotificationPrefab* InGameNotificationController::ShowNotification(
    std::string_view notification) {
  auto* shell = Core::GameController::Instance;
  if (!shell || !shell->safeArea) {
    Platform::Debug::LogWarning(
        "A toast was asked for while no main scene runs; it is not shown: " +
        std::string(notification));
    return nullptr;
  }
  auto* toast =
      Platform::ObjectPool::Spawn<InGameNotificationPrefab>(notificationPrefab, shell->safeArea);
  // A spawn that yields null is passed on to the caller as it is.
  if (toast) toast->ShowNotification(notification);
  return toast;
}

void InGameNotificationController::ResetStatics() { Instance = nullptr; }

}  // namespace Core
