/*
 * Runs the rods panel and the confirmation that stands before its sale. The panel's buttons buy a
 * rod through PlutoniumRodsController or open the confirmation, whose own button makes the sale.
 * The confirmation holds no link to the panel, which learns of a sale through RodsSold. Both wire
 * their buttons on enabling and release them on disabling, as pooled objects are used again.
 */
#include "progression/rods/RodsPanelPrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/PlutoniumRodsController.h"
#include "progression/PlutoniumRodsEventsController.h"
#include "progression/PlutoniumRodsTextController.h"
#include "progression/menu/PopUpRoot.h"

namespace Assets::Scripts::UI::Rods {
namespace {

using Controllers::PlutoniumRods::PlutoniumRodsController;
using Controllers::PlutoniumRods::PlutoniumRodsEventsController;
using Controllers::StaticControllers::PlutoniumRodsTextController;

// Skips a null label, so a template may leave a readout out.
void Write(Platform::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void RodsPanelPrefab::OnEnable() {
  onSold_ = PlutoniumRodsEventsController::RodsSold.Subscribe([this] { WriteTexts(); });
  if (closeButton) {
    closeClick_ =
        closeButton->onClick.Subscribe([this] { Platform::ObjectPool::Despawn(gameObject()); });
  }
  if (buyRodsButton) {
    buyClick_ = buyRodsButton->onClick.Subscribe([this] {
      auto* rods = PlutoniumRodsController::Instance;
      // A refused purchase leaves the texts as they are.
      if (rods && rods->BuyRod()) WriteTexts();
    });
  }
  if (sellRodsButton) {
    sellClick_ = sellRodsButton->onClick.Subscribe([this] { SpawnPopUp(sellRodsConfirmPrefab); });
  }
  // Needed at each opening, because OnDisable blanked the readouts of a reused panel.
  WriteTexts();
}

void RodsPanelPrefab::OnDisable() {
  onSold_.Reset();
  closeClick_.Reset();
  buyClick_.Reset();
  sellClick_.Reset();
  for (Platform::Label* label :
       {rodsOwned, electrictyOwned, currentElectricity, heatBonus, moneyBonus}) {
    Write(label, "");
  }
}

// Nothing here calls this per frame, so a value that changes while the panel is open shows as it
// was at the last write.
void RodsPanelPrefab::WriteTexts() {
  Write(rodsOwned, PlutoniumRodsTextController::GetRodsOwned());
  Write(electrictyOwned, PlutoniumRodsTextController::GetPendingElectricyOwned());
  Write(currentElectricity, PlutoniumRodsTextController::GetCurrentElectricity());
  Write(heatBonus, PlutoniumRodsTextController::GetHeatBonus());
  Write(moneyBonus, PlutoniumRodsTextController::GetMoneyBonus());
  Write(rodsCost, PlutoniumRodsTextController::GetRodCost());
}

void RodsSellConfirmPrefab::OnEnable() {
  if (closeButton) {
    closeClick_ =
        closeButton->onClick.Subscribe([this] { Platform::ObjectPool::Despawn(gameObject()); });
  }
  if (sellRodsButton) {
    sellClick_ = sellRodsButton->onClick.Subscribe([this] {
      // The window closes even when there is no controller to sell through.
      if (auto* rods = PlutoniumRodsController::Instance) rods->SellRods();
      Platform::ObjectPool::Despawn(gameObject());
    });
  }
}

void RodsSellConfirmPrefab::OnDisable() {
  closeClick_.Reset();
  sellClick_.Reset();
}

}  // namespace Assets::Scripts::UI::Rods
