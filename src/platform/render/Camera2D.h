#pragma once

#include "platform/engine/Vector2.h"
#include "platform/render/RectF.h"

namespace Platform {

// The view of the world: world units with y up, centred on `center`, with
// 2 × orthographicSize units across the height of the 1080×1920 reference frame (which
// is fitted to the window as the UI is, so world and UI line up at any window size).
class Camera2D {
 public:
  static Vector2 center();
  static void SetCenter(Vector2 center);
  static float orthographicSize();
  static void SetOrthographicSize(float halfHeight);

  // For a window of the given size.
  static float PixelsPerUnit(int windowWidth, int windowHeight);
  static Vector2 WorldToWindow(Vector2 world, int windowWidth, int windowHeight);
  static Vector2 WindowToWorld(Vector2 window, int windowWidth, int windowHeight);
  // The same for the current input window.
  static Vector2 WorldToWindow(Vector2 world);
  static Vector2 WindowToWorld(Vector2 window);

  // Back to centre (0, 0) and half-height 5. Registered with StaticRegistry.
  static void Reset();
};

}  // namespace Platform
