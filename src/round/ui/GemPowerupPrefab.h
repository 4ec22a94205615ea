#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "round/enums/RoundUpgradeType.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Platform

namespace Round {

// A gem power-up button: bought at most once per round from here, enabled again when
// the next round starts.
//
// Build() makes a card named after the power-up ("RegenUpgrade", ...) that is itself
// the buy button, with Icon, Description and Cost.
class GemPowerupPrefab : public Platform::Behaviour {
 public:
  Round::RoundUpgradeType roundUpgradeType = Round::RoundUpgradeType::RegenUpgrade;
  Platform::Button* buyButton = nullptr;
  Platform::Image* image = nullptr;
  Platform::Label* description = nullptr;
  Platform::Label* cost = nullptr;

  // The four power-ups in a column "Powerups" at the top right of `parent`'s map area
  // (`top` units from the top), in RoundUpgradeType order.
  static std::vector<GemPowerupPrefab*> BuildColumn(Platform::GameObject* parent, float top);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill();
  void Buy();
  void SetBuyable(bool buyable);
  Platform::Subscription roundRestarted_;
  Platform::Subscription press_;
};

}  // namespace Round
