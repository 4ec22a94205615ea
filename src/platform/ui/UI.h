#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace Platform {

class GameObject;

// Finding and driving widgets by name, for tests and the scenario runner. Paths are
// game-object paths of child names ("MainMenu/Footer/Research"); the search starts at
// any object of the active scene or of the kept set, inactive ones included.
class UI {
 public:
  static GameObject* Find(std::string_view path);

  // The centre of the widget's rectangle in window pixels (after a fresh layout), or
  // nothing when it is missing or inactive.
  static std::optional<Vector2> CenterOf(std::string_view path);

  // Queues a pointer down and up at the widget's centre through the input queue, so the
  // next frame delivers them exactly as a tap (whatever lies on top gets them). False
  // when the widget is missing or inactive.
  static bool Click(std::string_view path, int pointerId = 0);
  // Queues a pointer down at the widget's centre, runs frames of `frameTime` for
  // `seconds` (rounded up to whole frames), then queues the pointer up and runs one
  // more frame. False when the widget is missing or inactive.
  static bool Hold(std::string_view path, double seconds, double frameTime, int pointerId = 0);

  // The visible text of the widget's label (its own, else the first in its children),
  // tags removed; nothing when there is no label.
  static std::optional<std::string> PlainText(std::string_view path);
  // Active in the hierarchy, inside the window, with something drawn.
  static bool IsVisible(std::string_view path);
};

}  // namespace Platform
