/*
 * Changes colours, moves transforms and turns angles for objects that carry no rotation of their
 * own. The public movement and turning methods scale a speed by the frame time or pass a fixed
 * limit, and the turning ones all end in Rotate, which works on angles brought into one range.
 */
#include "core/utilities/Helpers.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"

using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

Platform::Color Helpers::Invisible(Platform::Color color) {
  color.a = 0;
  return color;
}

Platform::Color Helpers::Visible(Platform::Color color) {
  color.a = 255;
  return color;
}

void Helpers::MoveTowardTarget(Transform* transform, const Transform* target, float movementSpeed) {
  MoveTowardTarget(transform, target->position(), movementSpeed);
}

void Helpers::MoveTowardTarget(Transform* transform, Vector2 target, float movementSpeed) {
  const float step = movementSpeed * Platform::Time::deltaTime();
  transform->SetPosition(Vector2::MoveTowards(transform->position(), target, step));
  const Transform* parent = transform->parent();
  // World depth is the parent's plus the local one, so a parent at depth 3 needs -3 here to reach
  // 0.
  transform->localZ = parent ? -parent->z() : 0.0f;
}

float Helpers::GetDistance(Vector3 position, Vector3 target) {
  const float dx = position.x - target.x;
  const float dy = position.y - target.y;
  const float dz = position.z - target.z;
  return dx * dx + dy * dy + dz * dz;
}

Vector3 Helpers::Position(const Transform* transform) {
  return {transform->position(), transform->z()};
}

bool Helpers::RotateTowardTarget(const Transform* transform, float& rotationDegrees,
                                 const Transform* target, float rotationSpeed) {
  return Rotate(transform->position(), rotationDegrees, target->position(),
                rotationSpeed * Platform::Time::deltaTime());
}

bool Helpers::RotateTowardTarget(const Transform* transform, float& rotationDegrees,
                                 Vector2 target) {
  // A shortest turn is at most 180 degrees, so this limit is never the smaller one and the angle
  // lands on the target at once.
  return Rotate(transform->position(), rotationDegrees, target, 360.0f);
}

namespace {

// An angle in [0, 360), as Euler angles are read back.
float Normalized(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative value can round up to 360 here, which
  // the next line turns into 0.
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

}  // namespace

bool Helpers::Rotate(Vector2 from, float& rotationDegrees, Vector2 target, float maxDegrees) {
  const double radians = std::atan2(double(target.y) - from.y, double(target.x) - from.x);
  // atan2 measures from the x axis while up is the y axis, hence the 90: a target straight to the
  // right gives 0 - 90, normalized to 270.
  const float wanted = Normalized(static_cast<float>(radians * 180.0 / std::numbers::pi) - 90.0f);
  const float current = Normalized(rotationDegrees);
  // The shortest turn from the current angle to the wanted one, in (-180, 180].
  float delta = wanted - current;
  // From 350 to 10 the plain difference is -340; adding 360 gives the short way, +20.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  float turned;
  if (std::fabs(delta) <= maxDegrees) {
    turned = wanted;
  } else {
    turned = Normalized(current + (delta > 0.0f ? maxDegrees : -maxDegrees));
  }
  rotationDegrees = turned;
  const float diff = turned - wanted;
  return diff * diff < 0.01f;
}
