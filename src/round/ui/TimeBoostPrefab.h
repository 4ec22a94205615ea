#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Round {

// The game-speed panel: + jumps to the highest speed, - steps down; it also shows the
// time survived in this round, rewritten every frame.
//
// Build() makes "TimeBoost" with TimeAlive, Plus, Speed and Minus.
class TimeBoostPrefab : public Platform::Behaviour {
 public:
  Platform::Button* increaseTimeButton = nullptr;
  Platform::Button* decreaseTimeButton = nullptr;
  Platform::Label* currentTime = nullptr;
  Platform::Label* timeAlive = nullptr;

  // The panel at the top left of `parent`'s map area (`top` units from the top).
  static TimeBoostPrefab* Build(Platform::GameObject* parent, float top);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void RefreshSpeed();
  Platform::Subscription roundRestarted_;
  Platform::Subscription plus_;
  Platform::Subscription minus_;
};

}  // namespace Round
