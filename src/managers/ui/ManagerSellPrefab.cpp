/*
 * Runs the sale of cards in two steps: a panel that gathers a selection and a confirmation that
 * hands it to the card controller. Enabling the panel takes the card collection from the saved
 * game, empties the selection and lists the unassigned cards. Taps arrive as ManagerSelectedToSell
 * events and change the selection, from which the value label is worked out again. The sell button
 * passes the selection to the confirmation by shared pointer, not as a copy, so both work on one
 * vector. Its contents may therefore be cleared, but the confirmation must let go of it without
 * clearing it.
 */
#include "managers/ui/ManagerSellPrefab.h"

#include <algorithm>
#include <utility>

#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "core/ui/PopUpRoot.h"
#include "managers/ManagerController.h"
#include "managers/scripts/ManagerEvents.h"
#include "managers/scripts/ManagerTextController.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Managers {

namespace {

using Core::GameTextController;
using Core::SaveGameController;

}  // namespace

void ManagerSellPrefab::OnEnable() {
  using E = ManagerEvents;
  // Before its card widgets: a tap toggles the selection first, then the highlight.
  subscriptions_.push_back(
      E::ManagerSelectedToSell.Subscribe([this](const Card& card) { ManagerSelected(card); }));
  // Relisting is subscribed ahead of closing, so Close takes down the widgets just spawned. The
  // other way round, fresh widgets would be left on a panel that has already been despawned.
  subscriptions_.push_back(E::UpdateManagerShown.Subscribe([this] { SpawnAllCards(); }));
  subscriptions_.push_back(E::UpdateManagerShown.Subscribe([this] { Close(); }));
  const auto& save = SaveGameController::savedGame;
  managerCards = save ? save->Manager : nullptr;
  // The pointer is const and lives as long as the panel, so a new showing starts by emptying the
  // same vector instead of making another.
  selectedManagers->clear();
  SpawnAllCards();
  if (closeButton != nullptr) {
    subscriptions_.push_back(closeButton->onClick.Subscribe([this] { Close(); }));
  }
  if (sellButton != nullptr) {
    subscriptions_.push_back(sellButton->onClick.Subscribe([this] { SellSelectedManagers(); }));
  }
  // Cards drawn, moved or merged while the panel is open.
  SubscribeToCardChanges(subscriptions_, [this] { ShowCardsAgain(); });
}

void ManagerSellPrefab::OnDisable() {
  subscriptions_.clear();
  managerCards.reset();
  if (sellValue != nullptr) sellValue->SetText("");
}

// Replaces the widgets but leaves the selection alone. New widgets get no highlight here;
// ShowCardsAgain adds it when a selection has to survive the relisting.
void ManagerSellPrefab::SpawnAllCards() {
  DespawnAll(managerSpawnArea, spawnedManagerCards);
  if (managerCards && managerSpawnArea != nullptr) {
    // Iterates over a copy of the list, so a change to the collection during spawning cannot
    // invalidate the loop.
    const auto cards = managerCards->UnassignedCards;
    for (const Card& card : cards) {
      if (!card) continue;
      auto* widget =
          Platform::ObjectPool::Spawn<ManagerCardPrefab>(managerCardPrefab, managerSpawnArea);
      if (widget != nullptr) spawnedManagerCards.emplace_back(widget->SetupSell(card));
    }
  }
  UpdateSellValue();
}

// Prunes the selection before relisting, because SpawnAllCards ends by pricing whatever is
// selected. With A and B selected and B equipped elsewhere, the label shows the value of A alone
// and only A's new widget is highlighted. Without a controller no card counts as owned, so the
// selection becomes empty.
void ManagerSellPrefab::ShowCardsAgain() {
  ManagerController* controller = ManagerController::Instance;
  std::erase_if(*selectedManagers, [controller](const Card& card) {
    return controller == nullptr || !controller->IsUnequipped(card);
  });
  SpawnAllCards();
  for (const auto& widget : spawnedManagerCards) {
    ManagerCardPrefab* card = widget.get();
    if (card == nullptr) continue;
    card->SetHighlighted(std::find(selectedManagers->begin(), selectedManagers->end(),
                                   card->managerModel) != selectedManagers->end());
  }
}

// Toggles by pointer identity, so two cards with equal data are still separate entries. Taps on A,
// B and A again leave only B; the rest keep their order.
void ManagerSellPrefab::ManagerSelected(const Card& manager) {
  if (!manager) return;
  auto& selection = *selectedManagers;
  if (auto it = std::find(selection.begin(), selection.end(), manager); it != selection.end()) {
    selection.erase(it);
  } else {
    selection.push_back(manager);
  }
  UpdateSellValue();
}

std::int32_t ManagerSellPrefab::SelectionValue() const {
  ManagerController* controller = ManagerController::Instance;
  return controller != nullptr ? controller->GetValueOfManagersToSell(*selectedManagers) : 0;
}

void ManagerSellPrefab::UpdateSellValue() {
  if (sellValue == nullptr) return;
  const std::int32_t value = SelectionValue();
  // A value of 0, as with no controller, blanks the label instead of showing a price of zero.
  sellValue->SetText(value != 0 ? GameTextController::GetGemCost(static_cast<float>(value)) : "");
}

void ManagerSellPrefab::SellSelectedManagers() {
  if (selectedManagers->empty()) return;
  // If the pop-up or its component is not available, the selection stays as it is and nothing is
  // sold.
  Platform::GameObject* panel = Core::SpawnPopUp(managerSellConfirmPrefab);
  if (auto* confirm = panel ? panel->GetComponent<ManagerSellConfirmPrefab>() : nullptr) {
    confirm->Setup(SelectionValue(), selectedManagers);
  }
}

void ManagerSellPrefab::Close() {
  // Also empties the list of a confirmation that is still open, whose ConfirmSell then returns
  // without selling.
  selectedManagers->clear();
  DespawnAll(managerSpawnArea, spawnedManagerCards);
  Platform::ObjectPool::Despawn(gameObject());
}

void ManagerSellConfirmPrefab::OnEnable() {
  if (sell != nullptr) clicks_.push_back(sell->onClick.Subscribe([this] { ConfirmSell(); }));
  for (Platform::Button* button : {cancel, close}) {
    if (button != nullptr) clicks_.push_back(button->onClick.Subscribe([this] { Close(); }));
  }
}

// Swaps in a new list instead of clearing the old one. After Setup the old one belongs to the sell
// panel too, and clearing it would lose the player's selection on a mere cancel.
void ManagerSellConfirmPrefab::OnDisable() {
  if (confirmText != nullptr) confirmText->SetText("");
  clicks_.clear();
  // A reused confirmation starts with a list of its own again.
  managerModels = std::make_shared<ManagerSelection>();
}

void ManagerSellConfirmPrefab::Setup(std::int32_t gemAmount,
                                     std::shared_ptr<ManagerSelection> managers) {
  if (confirmText != nullptr) {
    confirmText->SetText(ManagerTextController::GetSellManagersConfirmText(gemAmount));
  }
  // A null list keeps the confirmation's own list, so managerModels stays usable.
  if (managers) managerModels = std::move(managers);
}

void ManagerSellConfirmPrefab::ConfirmSell() {
  if (!managerModels || managerModels->empty()) return;
  // The sale empties the list; it may also close the sell panel, which shares it.
  const std::shared_ptr<ManagerSelection> list = managerModels;
  // Without a controller nothing is sold, yet the confirmation still closes.
  if (ManagerController* controller = ManagerController::Instance) controller->SellManager(*list);
  Close();
}

void ManagerSellConfirmPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace Managers
