/*
 * Hands pointer down, up and exit to Selectable before raising the matching event, so listeners
 * run after the base class; clicks go through Press(), which checks interactability.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  onPointerDown.Raise(data);
}

void Button::OnPointerUp(const PointerEventData& data) {
  Selectable::OnPointerUp(data);
  onPointerUp.Raise(data);
}

void Button::OnPointerExit(const PointerEventData& data) {
  Selectable::OnPointerExit(data);
  onPointerExit.Raise(data);
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace Platform
