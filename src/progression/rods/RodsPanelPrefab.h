#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Assets::Scripts::UI::Rods {

// The rods panel opened from the main-menu header: the rods owned, their build-up and
// bonuses, the banked electricity, buying one rod and selling all (after a
// confirmation). Its texts are written when it opens, after a purchase on it and after
// a sale.
class RodsPanelPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* buyRodsButton = nullptr;
  Platform::Button* sellRodsButton = nullptr;
  Platform::Label* rodsCost = nullptr;
  Platform::Label* rodsOwned = nullptr;
  Platform::Label* electrictyOwned = nullptr;
  Platform::Label* currentElectricity = nullptr;
  Platform::Label* heatBonus = nullptr;
  Platform::Label* moneyBonus = nullptr;
  Platform::Prefab sellRodsConfirmPrefab;

  void WriteTexts();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription onSold_;
  Platform::Subscription closeClick_;
  Platform::Subscription buyClick_;
  Platform::Subscription sellClick_;
};

// Asks before all rods are sold; the sale starts on confirming.
class RodsSellConfirmPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* sellRodsButton = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription closeClick_;
  Platform::Subscription sellClick_;
};

// The panel "Rods": Panel/{Title, Owned, BuildUp, Electricity, MoneyBonus, HeatBonus,
// Buy/Cost, Sell, Close}; and the confirmation "RodsSellConfirm":
// Panel/{Text, Sell, Cancel}. Both open under the pop-up root.
const Platform::Prefab& RodsPanelTemplate();
const Platform::Prefab& RodsSellConfirmTemplate();

}  // namespace Assets::Scripts::UI::Rods
