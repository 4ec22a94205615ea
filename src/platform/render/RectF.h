#pragma once

#include <algorithm>

namespace Platform {

// An axis-aligned rectangle in pixels: (x, y) is the top-left corner, y grows downwards.
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  float CenterX() const { return x + w * 0.5f; }
  float CenterY() const { return y + h * 0.5f; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // Half-open: the left and top edges belong to the rectangle, the right and bottom do not.
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }

  RectF Intersect(const RectF& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    return RectF{l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
  RectF Union(const RectF& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    float l = std::min(x, o.x), t = std::min(y, o.y);
    return RectF{l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
  }
  RectF Inset(float d) const { return RectF{x + d, y + d, w - 2 * d, h - 2 * d}; }

  friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace Platform
