#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void Selectable::SetInteractable(bool value) {
  // Screens set this every frame; the tints change only with the value.
  if (value == interactable_) return;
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

namespace {

// Tints the graphics of `object` and its subtree, except `target` and the subtrees of
// other controls, which show their own state.
void TintContent(GameObject* object, const Selectable* owner, const Graphic* target, Color tint) {
  if (const Selectable* own = object->GetComponent<Selectable>(); own != nullptr && own != owner) {
    return;
  }
  for (Graphic* graphic : object->GetComponents<Graphic>()) {
    if (graphic != target) graphic->SetStateTint(tint);
  }
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    TintContent(object->child(i), owner, target, tint);
  }
}

}  // namespace

void Selectable::UpdateVisual() {
  Graphic* g = targetGraphic != nullptr ? targetGraphic : GetComponent<Graphic>();
  TintContent(gameObject(), this, g, interactable_ ? Colors::White : disabledColor);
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
