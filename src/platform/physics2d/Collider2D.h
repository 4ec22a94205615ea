#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/Bounds2D.h"

namespace Platform {

class Behaviour;
class TriggerHandler2D;

// A 2D area on a game object, placed by the object's transform (world position plus
// `offset` scaled by the object's scale). While it is active and enabled it takes part
// in the physics step and in the overlap queries of Physics2D.
//
// A trigger (`isTrigger`) reports overlaps with every other collider; two colliders
// that are both solid report nothing to each other (there is no collision response).
// The area is recognised by its game object's tag (CompareTag).
class Collider2D : public Behaviour {
 public:
  enum class Shape { Circle, Box };

  // The shape in world units at the transform's current place.
  struct WorldShape {
    Shape shape = Shape::Circle;
    Vector2 center;
    float radius = 0.0f;  // circles
    Vector2 halfExtents;  // boxes
  };

  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset;

  Shape shape() const { return shape_; }
  bool CompareTag(std::string_view tag) const;
  // World-space bounds of the area.
  Bounds2D bounds() const;
  WorldShape worldShape() const;
  bool OverlapPoint(Vector2 point) const;
  // The colliders this one overlapped at the last physics step (triggers' partners
  // and solids' triggers), in the step's order. Kept only for colliders whose object
  // has a trigger handler.
  std::size_t touchingCount() const { return contacts_.size(); }

  void OnEnable() override;
  void OnDisable() override;

  static bool Overlaps(const WorldShape& a, const WorldShape& b);

 protected:
  explicit Collider2D(Shape shape) : shape_(shape) {}
  virtual WorldShape ComputeWorldShape() const = 0;

 private:
  friend class Physics2D;

  struct Handler {
    TriggerHandler2D* handler;
    Behaviour* behaviour;
    std::weak_ptr<void> alive;
  };
  // Brings the list of trigger handlers on this object up to date; true when there
  // is at least one.
  bool RefreshHandlers();

  Shape shape_;
  std::size_t slot_ = 0;  // place in the physics registry while registered
  bool registered_ = false;
  std::vector<ObjectRef<Collider2D>> contacts_;
  // Set by the physics step: this collider is a partner in the current (last) list
  // of the collider being stepped when the mark is that step's.
  std::uint64_t currentMark_ = 0;
  std::uint64_t previousMark_ = 0;
  std::vector<Handler> handlers_;
  std::size_t handlersForComponentCount_ = static_cast<std::size_t>(-1);
};

}  // namespace Platform
