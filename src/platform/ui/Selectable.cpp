#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  UpdateVisual();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  UpdateVisual();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  UpdateVisual();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  // A press passed on by another control counts as over this one.
  pointerInside_ = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  UpdateVisual();
}

void Selectable::OnEnable() { UpdateVisual(); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  UpdateVisual();
}

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic != nullptr ? targetGraphic : GetComponent<Graphic>();
  if (g == nullptr) return;
  Color tint = normalColor;
  if (!interactable_) {
    tint = disabledColor;
  } else if (pointerDown_ && pointerInside_) {
    tint = pressedColor;
  } else if (pointerInside_) {
    tint = highlightedColor;
  }
  g->SetStateTint(tint);
}

}  // namespace Platform
