#pragma once

#include "core/enums/InRoundFooterButtonEnum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Round {

// One in-round tab: a press raises InRoundFooterButtonClicked with its type; every tab
// takes the selected look when the event names it and the unselected look otherwise.
// The personnel tab selects itself when shown.
class InRoundFooterButton : public Platform::Behaviour {
 public:
  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kScaleDuration = 0.05f;

  Core::InRoundFooterButtonEnum buttonType = Core::InRoundFooterButtonEnum::Personnel;
  Platform::Button* button = nullptr;
  Platform::Image* buttonImage = nullptr;
  Platform::Image* buttonJobText = nullptr;
  Platform::Sprite buttonSelected;
  Platform::Sprite buttonUnSelected;
  Platform::Sprite buttonTextSelected;
  Platform::Sprite buttonTextUnSelected;

  void Select();
  void UnSelect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Clicked(Core::InRoundFooterButtonEnum clicked);
  Platform::Subscription tabEvent_;
  Platform::Subscription press_;
};

}  // namespace Round
