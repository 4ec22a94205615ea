#pragma once

#include "platform/engine/MulticastEvent.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class RectTransform;

// A horizontal slider with a value from 0 to 1. Pressing or dragging along it sets the
// value from the pointer (when interactable) and raises onValueChanged for every change.
// `fill` spans from the left to the value, `handle` sits at the value.
class Slider : public Selectable {
 public:
  MulticastEvent<float> onValueChanged;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;

  float value() const { return value_; }
  // Sets the value (clamped to 0..1) and raises onValueChanged when it changed.
  void SetValue(float value);
  // Sets the value (clamped to 0..1) without raising onValueChanged.
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  unsigned HandledPointerEvents() const override { return kEnter | kExit | kDown | kUp | kDrag; }
  void OnEnable() override;

 private:
  void SetFromPointer(float windowX);
  void Show();
  float value_ = 0;
};

}  // namespace Platform
