#pragma once

#include "platform/engine/MulticastEvent.h"
#include "platform/render/Color.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class GameObject;
class Image;
class RectTransform;

// An on/off switch: a click flips it (when interactable) and raises onValueChanged.
// Its look: `checkmark` is shown while on; `background` takes onColor or offColor; the
// `knob`, when set, sits at the left (off) or right (on) end.
class Toggle : public Selectable {
 public:
  MulticastEvent<bool> onValueChanged;
  GameObject* checkmark = nullptr;
  Image* background = nullptr;
  RectTransform* knob = nullptr;
  Color onColor = Color::RGB(0x2EC4B6);
  Color offColor = Color::RGB(0x4A6178);
  float knobMargin = 8;

  bool isOn() const { return isOn_; }
  // Sets the state and raises onValueChanged when it changed.
  void SetIsOn(bool value);
  // Sets the state without raising onValueChanged.
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(const PointerEventData& data) override;
  unsigned HandledPointerEvents() const override { return kEnter | kExit | kDown | kUp | kClick; }
  void OnEnable() override;

 private:
  void Show();
  bool isOn_ = false;
};

}  // namespace Platform
