#pragma once

#include "platform/engine/Vector2.h"
#include "platform/physics2d/Collider2D.h"

namespace Platform {

// An axis-aligned box of `size` centred on the transform's position plus offset,
// scaled by the object's scale.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Shape::Box) {}
  explicit BoxCollider2D(Vector2 boxSize) : Collider2D(Shape::Box), size(boxSize) {}

  Vector2 size = Vector2::one();

 protected:
  WorldShape ComputeWorldShape() const override;
};

}  // namespace Platform
