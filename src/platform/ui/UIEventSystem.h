#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

namespace Platform {

class GameObject;
class TextInput;
class UIRoot;
struct PointerEvent;

// Routes the frame's pointer events to the UI in the Input phase and draws the UI
// roots in the Render phase. The rules follow the usual canvas event system:
// - the object under a pointer is the one with the topmost raycast-target graphic;
//   each event goes to the nearest object (it or an ancestor) with a handler for it;
// - down goes to that object; up goes to the object that took the down, wherever the
//   pointer is; click follows up only when released over the same object, with no
//   drag in between;
// - enter and exit follow the pointer across objects, also while it is held; a touch
//   leaves everything when it is lifted, the mouse stays where it is;
// - moving a held pointer 10 pixels starts a drag on the nearest drag handler; when
//   that is not the pressed object, the press is released (up) without a click, so a
//   list can be scrolled by dragging its buttons.
class UIEventSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;

  static void AddRoot(UIRoot* root);
  static void RemoveRoot(UIRoot* root);
  // Active roots, lowest sortOrder first.
  static std::vector<UIRoot*> Roots();

  // Lays out every root for the current window size (a scroll list scrolled past the
  // end of content that shrank is brought back to its end).
  static void LayoutAll();
  // The topmost UI object under a window point over all roots, or nullptr.
  static GameObject* RaycastAll(Vector2 windowPoint);
  // The topmost shown modal object over all roots (see UIRoot::TopModal), or nullptr:
  // the panel a back key acts on, whichever part of the tree it lives in.
  static GameObject* TopModal();

  // Handles one pointer event now (the Input phase calls this for each queued event).
  static void Dispatch(const PointerEvent& event);
  // Handles the Input phase's events and text input.
  static void ProcessFrame();

  static void SetFocus(TextInput* input);
  static TextInput* Focused();
  // The pointer with this id is down on (or dragging) something.
  static bool IsPointerDown(int pointerId);
  // Some pointer is.
  static bool AnyPointerDown();

  // Forgets roots, pointers and focus (tests). Registered with StaticRegistry.
  static void Reset();
};

}  // namespace Platform
