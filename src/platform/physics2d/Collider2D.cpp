/*
 * Turns a collider's settings and its transform into a world-space shape, and answers the bounds,
 * point and pair tests from that shape. The shape is computed anew on each call, so a moved
 * transform counts at once. Enabling enters the collider in the Physics2D registry; disabling or
 * destruction takes it out. The physics step calls RefreshHandlers before it gathers a collider's
 * contacts.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerHandler2D.h"

namespace Platform {

namespace {

// The scale keeps its sign here, so a mirrored object also mirrors its offset, while the shapes
// below take absolute scales for their sizes.
Vector2 WorldCenter(const Collider2D& collider, Vector2 scale) {
  return collider.transform()->position() + Vector2::Scale(collider.offset, scale);
}

}  // namespace

Collider2D::~Collider2D() {
  // The registry holds plain pointers, so a collider must not die while still listed.
  if (registered_) Physics2D::Unregister(this);
}

bool Collider2D::CompareTag(std::string_view tag) const { return gameObject()->tag == tag; }

Collider2D::WorldShape Collider2D::worldShape() const { return ComputeWorldShape(); }

Bounds2D Collider2D::bounds() const {
  const WorldShape s = ComputeWorldShape();
  if (s.shape == Shape::Circle) {
    return {{s.center.x - s.radius, s.center.y - s.radius},
            {s.center.x + s.radius, s.center.y + s.radius}};
  }
  return {s.center - s.halfExtents, s.center + s.halfExtents};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  const WorldShape s = ComputeWorldShape();
  if (s.shape == Shape::Circle) return (point - s.center).sqrMagnitude() <= s.radius * s.radius;
  return std::fabs(point.x - s.center.x) <= s.halfExtents.x &&
         std::fabs(point.y - s.center.y) <= s.halfExtents.y;
}

bool Collider2D::Overlaps(const WorldShape& a, const WorldShape& b) {
  if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
    const float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
  }
  if (a.shape == Shape::Box && b.shape == Shape::Box) {
    return std::fabs(a.center.x - b.center.x) <= a.halfExtents.x + b.halfExtents.x &&
           std::fabs(a.center.y - b.center.y) <= a.halfExtents.y + b.halfExtents.y;
  }
  // A circle centre inside the box is its own nearest point, giving distance 0. With a box
  // reaching x = 2 and a circle of radius 1 at (3, 0), nearest is (2, 0) and 1 <= 1 counts as
  // touching.
  const WorldShape& circle = a.shape == Shape::Circle ? a : b;
  const WorldShape& box = a.shape == Shape::Circle ? b : a;
  // The point of the box nearest to the circle's centre.
  const Vector2 nearest{std::clamp(circle.center.x, box.center.x - box.halfExtents.x,
                                   box.center.x + box.halfExtents.x),
                        std::clamp(circle.center.y, box.center.y - box.halfExtents.y,
                                   box.center.y + box.halfExtents.y)};
  return (circle.center - nearest).sqrMagnitude() <= circle.radius * circle.radius;
}

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::OnDisable() {
  Physics2D::Unregister(this);
  // Dropping the contacts sends no exit calls, and partners count as new after the next enable.
  contacts_.clear();
}

bool Collider2D::RefreshHandlers() {
  const GameObject* go = gameObject();
  // The count alone would miss one component being swapped for another, so an expired handler also
  // forces a rebuild. The initial count of -1 forces the first one.
  bool stale = go->componentCount() != handlersForComponentCount_;
  for (const Handler& h : handlers_) stale = stale || h.alive.expired();
  if (stale) {
    handlers_.clear();
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
      Component* c = go->component(i);
      if (auto* handler = dynamic_cast<TriggerHandler2D*>(c)) {
        // The behaviour pointer is null for a handler that is not a Behaviour; CallHandlers then
        // skips the enabled check.
        handlers_.push_back({handler, dynamic_cast<Behaviour*>(c), c->aliveToken()});
      }
    }
    handlersForComponentCount_ = go->componentCount();
  }
  return !handlers_.empty();
}

Collider2D::WorldShape CircleCollider2D::ComputeWorldShape() const {
  const Vector2 scale = transform()->lossyScale();
  WorldShape s;
  s.shape = Shape::Circle;
  s.center = WorldCenter(*this, scale);
  // Scale (-3, 2) with radius 0.5 gives 1.5.
  s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

Collider2D::WorldShape BoxCollider2D::ComputeWorldShape() const {
  const Vector2 scale = transform()->lossyScale();
  WorldShape s;
  s.shape = Shape::Box;
  s.center = WorldCenter(*this, scale);
  s.halfExtents = {size.x * std::fabs(scale.x) * 0.5f, size.y * std::fabs(scale.y) * 0.5f};
  return s;
}

}  // namespace Platform
