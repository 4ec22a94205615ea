#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Platform {

// A circle of `radius` around the transform's position plus offset. The radius is
// scaled by the larger of the object's two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Shape::Circle) {}
  explicit CircleCollider2D(float circleRadius) : Collider2D(Shape::Circle), radius(circleRadius) {}

  float radius = 0.5f;

 protected:
  WorldShape ComputeWorldShape() const override;
};

}  // namespace Platform
