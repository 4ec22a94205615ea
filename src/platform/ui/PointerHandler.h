#pragma once

#include "platform/engine/Vector2.h"

namespace Platform {

class GameObject;

// One pointer's state as an event reaches a handler. Positions are window pixels.
struct PointerEventData {
  int pointerId = 0;  // 0 for the mouse, 1 and up for touches
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;                       // movement since the previous event of this pointer
  Vector2 scrollDelta;                 // wheel steps; y > 0 scrolls up (towards the top)
  GameObject* pointerPress = nullptr;  // what took the pointer down, if anything
  bool dragging = false;
};

// Receives pointer events. A component (normally a Behaviour) that derives from it gets
// the events of the pointer over its object or over a descendant that has no handler
// for that event itself; every handler on that object gets the event. Like the engine's
// other callbacks, they run on the main thread in the Input phase.
class PointerHandler {
 public:
  enum Events : unsigned {
    kEnter = 1u << 0,
    kExit = 1u << 1,
    kDown = 1u << 2,
    kUp = 1u << 3,
    kClick = 1u << 4,
    kDrag = 1u << 5,  // begin drag, drag and end drag
    kScroll = 1u << 6,
    kAll = 0x7Fu,
  };

  virtual ~PointerHandler() = default;

  // The events this handler takes; events it does not take go on to its ancestors.
  virtual unsigned HandledPointerEvents() const { return kAll; }

  virtual void OnPointerEnter(const PointerEventData& data) { (void)data; }
  virtual void OnPointerExit(const PointerEventData& data) { (void)data; }
  virtual void OnPointerDown(const PointerEventData& data) { (void)data; }
  virtual void OnPointerUp(const PointerEventData& data) { (void)data; }
  // Released over the same object that took the pointer down, with no drag between.
  virtual void OnPointerClick(const PointerEventData& data) { (void)data; }
  virtual void OnBeginDrag(const PointerEventData& data) { (void)data; }
  virtual void OnDrag(const PointerEventData& data) { (void)data; }
  virtual void OnEndDrag(const PointerEventData& data) { (void)data; }
  virtual void OnScroll(const PointerEventData& data) { (void)data; }
};

}  // namespace Platform
