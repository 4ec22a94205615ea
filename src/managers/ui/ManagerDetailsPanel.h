#pragma once

#include <memory>
#include <vector>

#include "core/models/ManagerCardsModel.h"
#include "managers/ui/CardWidgetList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Managers {

class ManagerCardPrefab;

// The managers page of the main menu: the equipped area (the equipped cards, a
// placeholder while a slot is free, then the slot widget) and the owned area (the
// cards not equipped), and the buttons that open the draw pop-up and the merge and
// sell panels.
//
// Shown, it subscribes to the card events, wires its buttons and rebuilds both areas;
// hidden, it stops its rebuilds and drops its subscriptions and wiring (the widgets
// stay, empty, until the next rebuild returns them to the pool). A rebuild returns an
// area's widgets to the pool at once and then spawns one card widget a frame. The
// card events move, add and remove single widgets; one that arrives while its area is
// still being rebuilt restarts that rebuild instead, so every card of an area ends up
// with exactly one widget and the equipped area always ends with its slot widget.
class ManagerDetailsPanel : public Platform::Behaviour {
 public:
  using Card = std::shared_ptr<Core::ManagerModel>;

  Platform::GameObject* equippedManagerSpot = nullptr;
  Platform::GameObject* unassignedManagersSpot = nullptr;
  Platform::Button* buyMoreManagersButton = nullptr;
  Platform::Button* combineManagersButton = nullptr;
  Platform::Button* sellManagersButton = nullptr;
  Platform::Prefab managerCardPrefab;
  Platform::Prefab emptySlotPrefab;
  Platform::Prefab unlockedSlotPrefab;
  Platform::Prefab getNewManagerPrefab;
  Platform::Prefab mergeManagerPrefab;
  Platform::Prefab sellMamagerPrefab;

  // The save's collection while shown; null while hidden.
  std::shared_ptr<Core::ManagerCardsModel> managerCards;
  Platform::ObjectRef<Platform::GameObject> spawnedEmptySlot;
  Platform::ObjectRef<Platform::GameObject> spawnedUnlockSlot;
  CardWidgetList assignedManagers;
  CardWidgetList unassignedManagers;

  // Adopts the live save's collection and restarts both rebuilds.
  void Setup();
  void SetupEquippedCards();
  void SetupUnEquippedCards();
  void ManagersUpdated();
  // Returns every widget of both areas to the pool at once.
  void Close();

  void AddManagerToEquipped(const Card& manager);
  void AddManagerToUnequipped(const Card& manager);
  void AddNewManager(const Card& manager);

  // Each opens its pop-up under the pop-up root, unless the one it opened is still
  // shown.
  void OpenGetNewManagerPrefab();
  void OpenMergeManagerPrefab();
  void OpenSellSellPrefab();

  // Whether an area's rebuild is still stepping through its cards.
  bool IsRebuildingEquipped() const;
  bool IsRebuildingOwned() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Routine EquippedCardSetup();
  Platform::Routine UnEquippedCardSetup();
  void ClearEquippedArea();
  void ClearOwnedArea();
  // Spawns the placeholder when a slot is free, then the slot widget.
  void SpawnSlotWidgets();
  ManagerCardPrefab* SpawnCard(Platform::GameObject* area, const Card& manager);
  void OpenPopUp(const Platform::Prefab& prefab, Platform::ObjectRef<Platform::GameObject>& open);

  Platform::Coroutine equippedRebuild_;
  Platform::Coroutine ownedRebuild_;
  std::vector<Platform::Subscription> subscriptions_;
  Platform::ObjectRef<Platform::GameObject> drawPopUp_;
  Platform::ObjectRef<Platform::GameObject> mergePanel_;
  Platform::ObjectRef<Platform::GameObject> sellPanel_;
};

}  // namespace Managers
