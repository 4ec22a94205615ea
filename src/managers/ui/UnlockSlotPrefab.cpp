/*
 * Shows the price of the next card slot while enabled and passes a click on the buy button to the
 * card controller.
 */
#include "managers/ui/UnlockSlotPrefab.h"

#include "managers/ManagerController.h"
#include "managers/scripts/ManagerTextController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Managers {

void UnlockSlotPrefab::OnEnable() {
  // Read at each enabling and not refreshed afterwards, so a new price needs a new showing.
  if (cost != nullptr) cost->SetText(ManagerTextController::GetCardSlotUnlockCost());
  if (buyButton != nullptr) buyClick_ = buyButton->onClick.Subscribe([this] { BuyNewSlot(); });
}

void UnlockSlotPrefab::OnDisable() {
  buyClick_.Reset();
  if (cost != nullptr) cost->SetText("");
}

void UnlockSlotPrefab::BuyNewSlot() {
  if (ManagerController::Instance != nullptr) ManagerController::Instance->BuyNewManagerSlot();
}

}  // namespace Managers
