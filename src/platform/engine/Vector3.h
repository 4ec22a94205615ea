/*
 * A small value type that adds depth to Vector2, with arithmetic that works on each component and
 * returns a new vector.
 */
#pragma once

#include "platform/engine/Vector2.h"

namespace Platform {

// A 3D vector of 32-bit floats: a position with its depth (z).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // Left implicit so that a Vector2 can be used where a Vector3 is expected, at depth 0; going
  // back takes an explicit xy().
  constexpr Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}  // NOLINT

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
};

}  // namespace Platform
