#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {

class Graphic;

// A control that can be made non-interactable and shows its state by tinting a graphic:
// normal, highlighted (pointer over it), pressed (held down while over it) or disabled.
// Disabled, it also tints what it shows (the other graphics on its object and below
// it, such as its icon and caption) with disabledColor, leaving alone controls of their
// own below it.
class Selectable : public Behaviour, public PointerHandler {
 public:
  // The graphic tinted by the state; the first graphic on the object when unset.
  Graphic* targetGraphic = nullptr;
  Color normalColor = Colors::White;
  Color highlightedColor = Color{245, 245, 245, 255};
  Color pressedColor = Color{200, 200, 200, 255};
  Color disabledColor = Color{200, 200, 200, 128};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, active and enabled.
  bool IsInteractable() const;
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void UpdateVisual();

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace Platform
