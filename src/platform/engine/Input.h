#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Platform {

struct PointerEvent {
  enum class Type { Down, Up, Move, Scroll };
  Type type = Type::Move;
  // Window pixels, origin at the top left, y down.
  Vector2 position;
  int pointerId = 0;      // 0 for the mouse; touch fingers count from 1
  Vector2 scrollDelta{};  // Scroll only: wheel steps, y > 0 away from the user (scroll up)
};

// Typed text and the editing keys, for the focused text field.
struct TextEvent {
  enum class Type { Text, Backspace, Submit };
  Type type = Type::Text;
  std::string text;  // UTF-8, for Text
};

// Pointer events and the window size. The window driver, tests and the scenario
// runner push events; at the start of each frame's Input phase the events pushed
// since the last frame become that frame's events(), which the systems of the Input
// phase (the UI) consume.
class Input {
 public:
  static void Push(const PointerEvent& event);
  static const std::vector<PointerEvent>& events();
  static void PushText(const TextEvent& event);
  static const std::vector<TextEvent>& textEvents();
  // The back key (Escape on the desktop, the phone's back button): pressed since
  // the last frame, as of this frame.
  static void PushBack();
  static bool backPressed();

  // The last position seen and whether any pointer is down, as of this frame.
  static Vector2 pointerPosition();
  static bool pointerHeld();

  static void SetWindowSize(int width, int height);
  static int windowWidth();
  static int windowHeight();

  // Engine: start of the Input phase.
  static void BeginFrame();
  static void Clear();
};

}  // namespace Platform
