/*
 * Keeps a value between 0 and the maximum and shows it through the anchors of fill and handle.
 * Pointer input goes through SetFromPointer to SetValue; SetValue and SetMaxValue both rely on
 * SetValueWithoutNotify to clamp and redraw.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Slider::SetValue(float value) {
  float old = value_;
  SetValueWithoutNotify(value);
  if (value_ != old) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN is caught first because clamp would pass it through.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, maxValue_);
  Show();
}

void Slider::SetMaxValue(float maxValue) {
  maxValue_ = maxValue > 0.0f && std::isfinite(maxValue) ? maxValue : 0.0f;
  SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position.x);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position.x);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void Slider::SetFromPointer(float windowX) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  // The value's track is the slider's width less the handle's, so both ends are reachable.
  const RectF& r = rt->ScreenRect();
  float inset = handle != nullptr ? handle->ScreenRect().w * 0.5f : 0.0f;
  float track = r.w - 2 * inset;
  if (track <= 0) return;
  // A slider 300 wide with a handle 40 wide has a track of 260; a pointer 150 from the left gives
  // 130 / 260, half the maximum.
  SetValue((windowX - r.x - inset) / track * maxValue_);
}

void Slider::Show() {
  const float fraction = maxValue_ > 0.0f ? value_ / maxValue_ : 0.0f;
  if (fill != nullptr) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = fraction;
  }
  if (handle != nullptr) {
    handle->anchorMin.x = handle->anchorMax.x = fraction;
    // The pivot moves with the value, so at anchoredPosition.x 0 the handle stays within both
    // ends.
    handle->pivot.x = fraction;
  }
}

}  // namespace Platform
