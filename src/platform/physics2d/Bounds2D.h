/*
 * Stores a rectangle as its two corners and derives centre, size and extents from them on each
 * call.
 */
#pragma once

#include "platform/engine/Vector2.h"

namespace Platform {

// An axis-aligned rectangle in world units, edges included.
struct Bounds2D {
  Vector2 min;
  Vector2 max;

  // A negative size puts min above max, and Contains then rejects every point.
  static constexpr Bounds2D FromCenterSize(Vector2 center, Vector2 size) {
    return {{center.x - size.x * 0.5f, center.y - size.y * 0.5f},
            {center.x + size.x * 0.5f, center.y + size.y * 0.5f}};
  }

  constexpr Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  constexpr Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
  constexpr Vector2 extents() const { return size() * 0.5f; }
  constexpr bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Compares the ranges axis by axis; x ranges 0..1 and 1..2 still meet, because 1 <= 1.
  constexpr bool Intersects(const Bounds2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace Platform
