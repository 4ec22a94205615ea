#pragma once

#include "platform/engine/MulticastEvent.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A pressable control. onClick is raised when the pointer is released over the button
// that took it down, and only while the button is interactable. The pointer events are
// raised whatever the interactable state, for code that follows the finger itself.
// Calling OnPointerDown/Up/Exit directly (one control passing its pointer on to another)
// moves the pressed look the same way.
class Button : public Selectable {
 public:
  MulticastEvent<> onClick;
  MulticastEvent<const PointerEventData&> onPointerDown;
  MulticastEvent<const PointerEventData&> onPointerUp;
  MulticastEvent<const PointerEventData&> onPointerExit;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  unsigned HandledPointerEvents() const override { return kEnter | kExit | kDown | kUp | kClick; }

  // Raises onClick as a click would (when interactable).
  void Press();
};

}  // namespace Platform
