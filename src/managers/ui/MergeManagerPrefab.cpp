/*
 * Lets the player pick up to three matching cards and asks the card controller to merge them.
 * Enabling the panel loads the saved collection and lists the cards below the star limit; the
 * first pick narrows the list to its equals. Three card pointers hold the picks, and taps reach
 * them through ManagerMergeSelected. Each relisting replaces the widgets, so highlights must be
 * given again afterwards, either by a delayed event or directly in ShowCardsAgain.
 */
#include "managers/ui/MergeManagerPrefab.h"

#include "core/save/SaveGameController.h"
#include "managers/ManagerController.h"
#include "managers/ManagerExtensions.h"
#include "managers/scripts/ManagerEvents.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Managers {

namespace {

using Core::SaveGameController;

// The star count a card must stay below to be merged.
std::int32_t MostStars() {
  // With a limit of 5, for example, a card of 4 stars is listed and one of 5 is not. The constant
  // stands in while there is no controller.
  return ManagerController::Instance != nullptr ? ManagerController::Instance->GetMaxStarLevel()
                                                : Managers::ManagerBaseDataSO::kMostStars;
}

// An empty pick counts as not owned, so callers can test a pick without checking it for null
// first.
bool Owned(const std::shared_ptr<Core::ManagerModel>& card) {
  return card && ManagerController::Instance != nullptr &&
         ManagerController::Instance->IsUnequipped(card);
}

}  // namespace

void MergeManagerPrefab::OnEnable() {
  using E = ManagerEvents;
  subscriptions_.push_back(
      E::ManagerMergeSelected.Subscribe([this](const Card& card) { ManagerSelected(card); }));
  const auto& save = SaveGameController::savedGame;
  managerCards = save ? save->Manager : nullptr;
  if (closeButton != nullptr) {
    subscriptions_.push_back(closeButton->onClick.Subscribe([this] { Close(); }));
  }
  // Must follow the assignment of managerCards, as SpawnCards lists nothing while that is null.
  SpawnAllCards();
  if (mergeButton != nullptr) {
    subscriptions_.push_back(mergeButton->onClick.Subscribe([this] { MergeManagers(); }));
  }
  // Cards drawn, moved, merged or sold while the panel is open.
  SubscribeToCardChanges(subscriptions_, [this] { ShowCardsAgain(); });
  subscriptions_.push_back(E::UpdateManagerShown.Subscribe([this] { ShowCardsAgain(); }));
}

void MergeManagerPrefab::OnDisable() {
  ClearPicks();
  pendingHighlight_ = {};
  subscriptions_.clear();
  managerCards.reset();
}

void MergeManagerPrefab::ClearPicks() {
  selectedManagerOne.reset();
  selectedManagerTwo.reset();
  selectedManagerThree.reset();
}

void MergeManagerPrefab::StopPendingHighlight() {
  StopCoroutine(pendingHighlight_);
  pendingHighlight_ = {};
}

void MergeManagerPrefab::CleanupSpawnedManagers() {
  DespawnAll(unassignedManagersSpot, spawnedManagerCards);
}

// With `onlyEqualsOfFirst` set, selectedManagerOne is dereferenced and must not be null;
// SpawnFilteredCards checks it. The star limit is tested only in the unfiltered listing.
void MergeManagerPrefab::SpawnCards(bool onlyEqualsOfFirst) {
  // Comes before the early return, so old widgets go away even when there is no collection to
  // list.
  CleanupSpawnedManagers();
  if (!managerCards || unassignedManagersSpot == nullptr) return;
  const std::int32_t mostStars = MostStars();
  // A copy: a widget's set-up raises nothing, but the list is the save's.
  const auto cards = managerCards->UnassignedCards;
  for (const Card& card : cards) {
    if (!card) continue;
    if (onlyEqualsOfFirst ? !ManagerExtensions::AreManagersEqual(*card, *selectedManagerOne)
                          : !(card->StarLevel < mostStars)) {
      continue;
    }
    auto* widget =
        Platform::ObjectPool::Spawn<ManagerCardPrefab>(managerCardPrefab, unassignedManagersSpot);
    if (widget != nullptr) spawnedManagerCards.emplace_back(widget->SetupMerge(card));
  }
}

void MergeManagerPrefab::SpawnAllCards() { SpawnCards(false); }

void MergeManagerPrefab::SpawnFilteredCards() {
  if (selectedManagerOne) SpawnCards(true);
}

// Cards already picked are tested before the free places, which keeps one card from filling two
// picks. After taps on A, B and C, a tap on D does nothing; a tap on B frees the second place, and
// D then fills it while C stays third.
void MergeManagerPrefab::ManagerSelected(const Card& manager) {
  if (!manager) return;
  if (!selectedManagerOne) {
    selectedManagerOne = manager;
    SpawnFilteredCards();
    StopPendingHighlight();
    pendingHighlight_ = StartCoroutine(HighLightSelectedManager(manager));
  } else if (manager == selectedManagerOne) {
    // The first card may be tapped again before its delayed highlight has come. Left running, the
    // routine would then announce a card that is no longer picked.
    StopPendingHighlight();
    // The events carry the picks themselves, so they go out before ClearPicks; an empty pick is
    // sent as null.
    ManagerEvents::FireManagerSelectedToMerge(selectedManagerOne);
    ManagerEvents::FireManagerSelectedToMerge(selectedManagerTwo);
    ManagerEvents::FireManagerSelectedToMerge(selectedManagerThree);
    ClearPicks();
    SpawnAllCards();
  } else if (manager == selectedManagerTwo) {
    ManagerEvents::FireManagerSelectedToMerge(manager);
    selectedManagerTwo.reset();
  } else if (manager == selectedManagerThree) {
    ManagerEvents::FireManagerSelectedToMerge(manager);
    selectedManagerThree.reset();
  } else if (!selectedManagerTwo) {
    selectedManagerTwo = manager;
    ManagerEvents::FireManagerSelectedToMerge(manager);
  } else if (!selectedManagerThree) {
    selectedManagerThree = manager;
    ManagerEvents::FireManagerSelectedToMerge(manager);
  }
}

// Takes the card by value: the coroutine outlives the call that starts it, and a reference could
// dangle across the waits.
Platform::Routine MergeManagerPrefab::HighLightSelectedManager(Card manager) {
  // The first pick's widget is a new one, spawned by the filtering.
  co_await Platform::WaitForEndOfFrame{};
  co_await Platform::WaitForEndOfFrame{};
  // Forgets the handle before firing, so a handler that ends in StopPendingHighlight does not try
  // to stop the routine it is running in.
  pendingHighlight_ = {};
  ManagerEvents::FireManagerSelectedToMerge(manager);
}

void MergeManagerPrefab::ShowCardsAgain() {
  if (merging_) return;  // this panel's own merge closes it
  StopPendingHighlight();
  // The other picks were chosen as equals of the first, so they mean nothing without it. If only
  // the second is lost, the third keeps its place and the next new card fills the gap.
  if (!Owned(selectedManagerOne)) {
    ClearPicks();
  } else {
    if (!Owned(selectedManagerTwo)) selectedManagerTwo.reset();
    if (!Owned(selectedManagerThree)) selectedManagerThree.reset();
  }
  if (selectedManagerOne) {
    SpawnFilteredCards();
  } else {
    SpawnAllCards();
  }
  for (const auto& widget : spawnedManagerCards) {
    ManagerCardPrefab* card = widget.get();
    // A widget without a card must be skipped: its null pointer would equal an empty pick and be
    // highlighted.
    if (card == nullptr || !card->managerModel) continue;
    const Card& shown = card->managerModel;
    card->SetHighlighted(shown == selectedManagerOne || shown == selectedManagerTwo ||
                         shown == selectedManagerThree);
  }
}

void MergeManagerPrefab::MergeManagers() {
  ManagerController* controller = ManagerController::Instance;
  if (controller == nullptr) return;
  // Holds off ShowCardsAgain during the call; change events raised by the merge would otherwise
  // drop picks and respawn widgets halfway through it.
  merging_ = true;
  const bool merged =
      controller->MergeManagers(selectedManagerOne, selectedManagerTwo, selectedManagerThree);
  merging_ = false;
  // A refused merge leaves the panel open with its picks and list untouched.
  if (!merged) return;
  CleanupSpawnedManagers();
  Platform::ObjectPool::Despawn(gameObject());
}

void MergeManagerPrefab::Close() {
  CleanupSpawnedManagers();
  Platform::ObjectPool::Despawn(gameObject());
}

}  // namespace Managers
