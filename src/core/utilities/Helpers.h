#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"

// Movement and colour helpers for the round's objects.
class Helpers {
 public:
  // The colour with alpha 0 / alpha 1 (full).
  static Platform::Color Invisible(Platform::Color color);
  static Platform::Color Visible(Platform::Color color);

  // Moves `transform` towards the target by movementSpeed x the scaled frame time,
  // landing exactly on the target when it is within one step; the object ends at
  // world depth 0.
  static void MoveTowardTarget(Platform::Transform* transform, const Platform::Transform* target,
                               float movementSpeed);
  static void MoveTowardTarget(Platform::Transform* transform, Platform::Vector2 target,
                               float movementSpeed);

  // The squared distance of two points (no square root).
  static float GetDistance(Platform::Vector3 position, Platform::Vector3 target);
  // A transform's world position with its depth.
  static Platform::Vector3 Position(const Platform::Transform* transform);

  // Turns an object towards the target about the z axis by at most rotationSpeed x the
  // scaled frame time degrees, so that its up direction points at the target. Our
  // transforms carry no rotation, so the angle (degrees) is the caller's. Returns
  // whether it now faces the target.
  static bool RotateTowardTarget(const Platform::Transform* transform, float& rotationDegrees,
                                 const Platform::Transform* target, float rotationSpeed);
  // The same all the way at once (a limit of 360 degrees).
  static bool RotateTowardTarget(const Platform::Transform* transform, float& rotationDegrees,
                                 Platform::Vector2 target);

 private:
  static bool Rotate(Platform::Vector2 from, float& rotationDegrees, Platform::Vector2 target,
                     float maxDegrees);
};
