#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Managers {

// The last widget of the equipped area: the price of the next card slot and the
// button that buys it. A bought slot makes the managers page rebuild its equipped
// area, which puts a new slot widget with the next price in this one's place.
class UnlockSlotPrefab : public Platform::Behaviour {
 public:
  Platform::Label* cost = nullptr;
  Platform::Button* buyButton = nullptr;

  // Buys the next slot; too few gems change nothing.
  void BuyNewSlot();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription buyClick_;
};

}  // namespace Managers
