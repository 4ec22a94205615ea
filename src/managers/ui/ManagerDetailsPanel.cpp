/*
 * Keeps two areas of pooled card widgets in step with the save's card collection and opens the
 * pop-ups behind the page's three buttons. Enabling subscribes to the card events and starts one
 * coroutine per area, which clears the area and then walks the matching card list. Events that
 * carry a card patch single widgets while the area is idle and restart its coroutine otherwise;
 * events without a card rebuild a whole area. Both paths write the same widget lists and slot
 * references, so a coroutine is stopped before another one fills its area.
 */
#include "managers/ui/ManagerDetailsPanel.h"

#include "core/save/SaveGameController.h"
#include "core/ui/PopUpRoot.h"
#include "managers/scripts/ManagerEvents.h"
#include "managers/ui/CardWidgetList.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Managers {

namespace {

using Core::SaveGameController;

// Returns the first widget that shows the card with this Id to the pool and drops it
// from the list.
void DespawnCardWidget(Platform::GameObject* area, CardWidgetList& widgets, std::int32_t id) {
  // Null entries are skipped, and a list without a match stays as it is.
  for (auto it = widgets.begin(); it != widgets.end(); ++it) {
    ManagerCardPrefab* widget = it->get();
    if (widget != nullptr && widget->managerModel && widget->managerModel->Id == id) {
      DespawnFrom(area, widget->gameObject());
      // The erase leaves the iterator unusable, so the loop has to end here.
      widgets.erase(it);
      return;
    }
  }
}

}  // namespace

void ManagerDetailsPanel::OnEnable() {
  using E = ManagerEvents;
  subscriptions_.push_back(
      E::ManagerEquipped.Subscribe([this](const Card& card) { AddManagerToEquipped(card); }));
  subscriptions_.push_back(
      E::ManagerUnequipped.Subscribe([this](const Card& card) { AddManagerToUnequipped(card); }));
  subscriptions_.push_back(
      E::ManagerPurchased.Subscribe([this](const Card& card) { AddNewManager(card); }));
  // A bought slot moves no card, but it changes the free-slot test, so the equipped area alone is
  // rebuilt.
  subscriptions_.push_back(E::ManagerSlotPurchased.Subscribe([this] { SetupEquippedCards(); }));
  subscriptions_.push_back(E::ManagerMerged.Subscribe([this] { SetupUnEquippedCards(); }));
  subscriptions_.push_back(E::UpdateManagerShown.Subscribe([this] { SetupUnEquippedCards(); }));
  if (buyMoreManagersButton != nullptr) {
    subscriptions_.push_back(
        buyMoreManagersButton->onClick.Subscribe([this] { OpenGetNewManagerPrefab(); }));
  }
  if (combineManagersButton != nullptr) {
    subscriptions_.push_back(
        combineManagersButton->onClick.Subscribe([this] { OpenMergeManagerPrefab(); }));
  }
  if (sellManagersButton != nullptr) {
    subscriptions_.push_back(
        sellManagersButton->onClick.Subscribe([this] { OpenSellSellPrefab(); }));
  }
  // Comes after the subscriptions, so that an event raised between two steps of the rebuilds
  // started here already finds its handler and can restart them.
  Setup();
}

void ManagerDetailsPanel::OnDisable() {
  StopAllCoroutines();
  // Clearing the handles keeps the IsRebuilding checks from asking about a stopped run.
  equippedRebuild_ = {};
  ownedRebuild_ = {};
  subscriptions_.clear();
  managerCards.reset();
}

void ManagerDetailsPanel::Setup() {
  const auto& save = SaveGameController::savedGame;
  // Without a save the collection is null: both walks end at once and the equipped area gets at
  // most its slot widget.
  managerCards = save ? save->Manager : nullptr;
  SetupEquippedCards();
  SetupUnEquippedCards();
}

// Stops the old run before starting a new one, since two runs would append to the same widget
// list. An inactive panel starts nothing; OnEnable rebuilds it later.
void ManagerDetailsPanel::SetupEquippedCards() {
  StopCoroutine(equippedRebuild_);
  equippedRebuild_ = {};
  if (isActiveAndEnabled()) equippedRebuild_ = StartCoroutine(EquippedCardSetup());
}

void ManagerDetailsPanel::SetupUnEquippedCards() {
  StopCoroutine(ownedRebuild_);
  ownedRebuild_ = {};
  if (isActiveAndEnabled()) ownedRebuild_ = StartCoroutine(UnEquippedCardSetup());
}

// Rebuilds from the collection already held; unlike Setup, it does not look at the save again.
void ManagerDetailsPanel::ManagersUpdated() {
  SetupEquippedCards();
  SetupUnEquippedCards();
}

bool ManagerDetailsPanel::IsRebuildingEquipped() const {
  // A rebuild that finishes by itself leaves its handle set, so the handle alone does not tell
  // whether it is still running.
  return Platform::Routines::IsRunning(equippedRebuild_);
}

bool ManagerDetailsPanel::IsRebuildingOwned() const {
  return Platform::Routines::IsRunning(ownedRebuild_);
}

void ManagerDetailsPanel::Close() {
  // The rebuilds stop first, because a later step would put new widgets into the areas cleared
  // below.
  StopCoroutine(equippedRebuild_);
  StopCoroutine(ownedRebuild_);
  equippedRebuild_ = {};
  ownedRebuild_ = {};
  ClearEquippedArea();
  ClearOwnedArea();
}

void ManagerDetailsPanel::ClearEquippedArea() {
  DespawnFrom(equippedManagerSpot, spawnedEmptySlot.get());
  DespawnFrom(equippedManagerSpot, spawnedUnlockSlot.get());
  // Dropping the references keeps a second clear from returning the same objects to the pool
  // again.
  spawnedEmptySlot.reset();
  spawnedUnlockSlot.reset();
  DespawnAll(equippedManagerSpot, assignedManagers);
}

void ManagerDetailsPanel::ClearOwnedArea() {
  DespawnAll(unassignedManagersSpot, unassignedManagers);
}

// Gives null for a missing area, a null card or a failed spawn, so callers list the result only
// after testing it.
ManagerCardPrefab* ManagerDetailsPanel::SpawnCard(Platform::GameObject* area, const Card& manager) {
  if (area == nullptr || !manager) return nullptr;
  auto* widget = Platform::ObjectPool::Spawn<ManagerCardPrefab>(managerCardPrefab, area);
  return widget ? widget->Setup(manager) : nullptr;
}

// Overwrites both slot references, so the caller must have returned the old widgets first. One
// placeholder stands for all free slots: 1 or 3 cards in 4 slots give one, 4 cards in 4 slots give
// none.
void ManagerDetailsPanel::SpawnSlotWidgets() {
  if (equippedManagerSpot == nullptr) return;
  if (managerCards && managerCards->TotalAssignedCards() < managerCards->CurrentCardSlots &&
      emptySlotPrefab) {
    spawnedEmptySlot = Platform::ObjectPool::Spawn(emptySlotPrefab, equippedManagerSpot);
  }
  if (unlockedSlotPrefab) {
    spawnedUnlockSlot = Platform::ObjectPool::Spawn(unlockedSlotPrefab, equippedManagerSpot);
  }
}

Platform::Routine ManagerDetailsPanel::EquippedCardSetup() {
  ClearEquippedArea();
  // By index over the live list: a change to it restarts this rebuild, so the walk
  // never resumes over a list that moved under it.
  for (std::size_t i = 0; managerCards && i < managerCards->AssignedCards.size(); ++i) {
    // The copy shares ownership, which keeps the card alive across the wait at the end of the
    // step.
    const Card card = managerCards->AssignedCards[i];
    if (!card) continue;
    if (ManagerCardPrefab* widget = SpawnCard(equippedManagerSpot, card)) {
      assignedManagers.emplace_back(widget);
    }
    co_await Platform::WaitForEndOfFrame{};
  }
  // Reached only by a run that was not stopped, after the last card's wait, so the slot widgets
  // follow the cards.
  SpawnSlotWidgets();
}

Platform::Routine ManagerDetailsPanel::UnEquippedCardSetup() {
  ClearOwnedArea();
  for (std::size_t i = 0; managerCards && i < managerCards->UnassignedCards.size(); ++i) {
    const Card card = managerCards->UnassignedCards[i];
    if (!card) continue;
    if (ManagerCardPrefab* widget = SpawnCard(unassignedManagersSpot, card)) {
      unassignedManagers.emplace_back(widget);
    }
    co_await Platform::WaitForEndOfFrame{};
  }
}

// Each area is handled by its own state: one may restart its rebuild while the other is patched in
// place. A restarted rebuild reads the collection's lists, so it shows the move only if they
// already hold it.
void ManagerDetailsPanel::AddManagerToEquipped(const Card& manager) {
  if (!manager) return;
  if (IsRebuildingOwned()) {
    SetupUnEquippedCards();
  } else {
    DespawnCardWidget(unassignedManagersSpot, unassignedManagers, manager->Id);
  }
  if (IsRebuildingEquipped()) {
    SetupEquippedCards();
    return;
  }
  // The slot widgets leave before the card is spawned and come back after it, which keeps them
  // last and repeats the free-slot test: filling the fourth of 4 slots brings no placeholder back.
  DespawnFrom(equippedManagerSpot, spawnedEmptySlot.get());
  DespawnFrom(equippedManagerSpot, spawnedUnlockSlot.get());
  spawnedEmptySlot.reset();
  spawnedUnlockSlot.reset();
  if (ManagerCardPrefab* widget = SpawnCard(equippedManagerSpot, manager)) {
    assignedManagers.emplace_back(widget);
  }
  SpawnSlotWidgets();
}

void ManagerDetailsPanel::AddManagerToUnequipped(const Card& manager) {
  if (!manager) return;
  if (IsRebuildingEquipped()) {
    SetupEquippedCards();
  } else {
    // The placeholder and the slot widget stay as they are: a slot freed here gets
    // its placeholder at the next rebuild of the area.
    DespawnCardWidget(equippedManagerSpot, assignedManagers, manager->Id);
  }
  if (IsRebuildingOwned()) {
    SetupUnEquippedCards();
  } else if (ManagerCardPrefab* widget = SpawnCard(unassignedManagersSpot, manager)) {
    unassignedManagers.emplace_back(widget);
  }
}

void ManagerDetailsPanel::AddNewManager(const Card& manager) {
  if (!manager) return;
  if (IsRebuildingOwned()) {
    SetupUnEquippedCards();
  } else if (ManagerCardPrefab* widget = SpawnCard(unassignedManagersSpot, manager)) {
    unassignedManagers.emplace_back(widget);
  }
}

// Each pop-up has its own reference, so an open one blocks only its own button.
void ManagerDetailsPanel::OpenPopUp(const Platform::Prefab& prefab,
                                    Platform::ObjectRef<Platform::GameObject>& open) {
  // A second tap before the first pop-up has closed does not stack another one.
  if (Platform::ObjectPool::IsSpawned(open.get())) return;
  open = Core::SpawnPopUp(prefab);
}

void ManagerDetailsPanel::OpenGetNewManagerPrefab() { OpenPopUp(getNewManagerPrefab, drawPopUp_); }

void ManagerDetailsPanel::OpenMergeManagerPrefab() { OpenPopUp(mergeManagerPrefab, mergePanel_); }

void ManagerDetailsPanel::OpenSellSellPrefab() { OpenPopUp(sellMamagerPrefab, sellPanel_); }

}  // namespace Managers
