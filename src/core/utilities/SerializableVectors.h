/*
 * Holds plain float pairs and triples for storing, with helpers that convert to the engine's
 * vectors and back. Reading builds a new engine vector, while writing fills a stored one the
 * caller already owns.
 */
#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Core {

// Storable copies of the engine's vectors.
struct SerializableVector2 {
  float X = 0.0f;
  float Y = 0.0f;

  SerializableVector2() = default;
  SerializableVector2(float x, float y) : X(x), Y(y) {}
};

struct SerializableVector3 {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  SerializableVector3() = default;
  SerializableVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
};

class Vector2Helper {
 public:
  static Platform::Vector2 GetVector2(const SerializableVector2& v) { return {v.X, v.Y}; }
  // Overwrites both components in place, so whatever holds `into` sees the new values without
  // being reassigned.
  static void SetVector2(SerializableVector2& into, Platform::Vector2 v) {
    into.X = v.x;
    into.Y = v.y;
  }
};

class Vector3Helper {
 public:
  static Platform::Vector3 GetVector3(const SerializableVector3& v) { return {v.X, v.Y, v.Z}; }
  static void SetVector3(SerializableVector3& into, Platform::Vector3 v) {
    into.X = v.x;
    into.Y = v.y;
    into.Z = v.z;
  }
};

}  // namespace Core
