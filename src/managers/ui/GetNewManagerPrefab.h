#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Managers {

// The draw pop-up: three tiers of card draw with their gem prices. A draw takes the
// price, draws the card (which shows the reveal panel) and closes the pop-up; with
// too few gems nothing happens and the pop-up stays.
class GetNewManagerPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* tierOneManagerButton = nullptr;
  Platform::Button* tierTwoManagerButton = nullptr;
  Platform::Button* tierThreeManagerButton = nullptr;
  Platform::Label* tierOneCost = nullptr;
  Platform::Label* tierTwoCost = nullptr;
  Platform::Label* tierThreeCost = nullptr;

  void BuyTierOneManager();
  void BuyTierTwoManager();
  void BuyTierThreeManager();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Draw>
  void Buy(double price, Draw draw);

  std::vector<Platform::Subscription> clicks_;
};

}  // namespace Managers
