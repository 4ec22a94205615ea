/*
 * Keeps an on/off state and mirrors it in up to three optional widgets. A click goes through
 * SetIsOn, which stores and shows the state before raising the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  Show();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void Toggle::Show() {
  if (checkmark != nullptr) checkmark->SetActive(isOn_);
  if (background != nullptr) background->color = isOn_ ? onColor : offColor;
  if (knob != nullptr) {
    // Anchor and pivot move together: at 1 the knob's right edge meets its parent's right end,
    // before the margin pulls it back.
    float x = isOn_ ? 1.0f : 0.0f;
    knob->anchorMin.x = knob->anchorMax.x = x;
    knob->pivot.x = x;
    // A small margin keeps the knob inside the track's rounded ends.
    knob->anchoredPosition.x = isOn_ ? -knobMargin : knobMargin;
  }
}

}  // namespace Platform
