#pragma once

#include "platform/engine/MulticastEvent.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class RectTransform;

// A horizontal slider with a value from 0 to its maximum (1 unless set). Pressing or
// dragging along it sets the value from the pointer (when interactable) and raises
// onValueChanged for every change. `fill` spans from the left to the value, `handle`
// sits at the value; a non-interactable slider without a handle is a progress bar.
class Slider : public Selectable {
 public:
  MulticastEvent<float> onValueChanged;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;

  float value() const { return value_; }
  float maxValue() const { return maxValue_; }
  // Sets the value (clamped to 0..maximum) and raises onValueChanged when it changed.
  void SetValue(float value);
  // Sets the value (clamped to 0..maximum) without raising onValueChanged.
  void SetValueWithoutNotify(float value);
  // Sets the maximum (a value that is not a positive number makes it 0: the bar shows
  // empty) and clamps the value to it without raising onValueChanged.
  void SetMaxValue(float maxValue);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  unsigned HandledPointerEvents() const override { return kEnter | kExit | kDown | kUp | kDrag; }
  void OnEnable() override;

 private:
  void SetFromPointer(float windowX);
  void Show();
  float value_ = 0;
  float maxValue_ = 1;
};

}  // namespace Platform
