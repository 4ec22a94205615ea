/*
 * Maps between world units (y up) and window pixels (y down), using a centre and half-height kept
 * in the shared render state, so a setter affects the conversions that follow it.
 */
#include "platform/render/Camera2D.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/render/RenderState.h"

namespace Platform {

namespace {

using View = RenderState::View;

View& view = renderState.view;

// The smaller ratio wins so the whole frame fits: a 540×1920 window gives s = 0.5 and a height of
// 960, not 1920.
float FrameHeight(int w, int h) {
  float s = std::min(static_cast<float>(w) / 1080.0f, static_cast<float>(h) / 1920.0f);
  return 1920.0f * s;
}

}  // namespace

Vector2 Camera2D::center() { return view.center; }
void Camera2D::SetCenter(Vector2 c) { view.center = c; }
float Camera2D::orthographicSize() { return view.halfHeight; }
void Camera2D::SetOrthographicSize(float halfHeight) {
  // Zero, negative and NaN sizes leave the old value, since PixelsPerUnit divides by it.
  if (halfHeight > 0) view.halfHeight = halfHeight;
}

float Camera2D::PixelsPerUnit(int w, int h) { return FrameHeight(w, h) / (2.0f * view.halfHeight); }

Vector2 Camera2D::WorldToWindow(Vector2 world, int w, int h) {
  float ppu = PixelsPerUnit(w, h);
  // With a 1080×1920 window, centre (0, 0) and half-height 5, ppu is 192, so world (1, 1) lands on
  // (732, 768).
  return Vector2{static_cast<float>(w) * 0.5f + (world.x - view.center.x) * ppu,
                 static_cast<float>(h) * 0.5f - (world.y - view.center.y) * ppu};
}

Vector2 Camera2D::WindowToWorld(Vector2 p, int w, int h) {
  float ppu = PixelsPerUnit(w, h);
  return Vector2{view.center.x + (p.x - static_cast<float>(w) * 0.5f) / ppu,
                 view.center.y - (p.y - static_cast<float>(h) * 0.5f) / ppu};
}

Vector2 Camera2D::WorldToWindow(Vector2 world) {
  return WorldToWindow(world, Input::windowWidth(), Input::windowHeight());
}

Vector2 Camera2D::WindowToWorld(Vector2 window) {
  return WindowToWorld(window, Input::windowWidth(), Input::windowHeight());
}

void Camera2D::Reset() { view = View{}; }

}  // namespace Platform
