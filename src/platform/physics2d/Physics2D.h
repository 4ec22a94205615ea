#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Platform {

class Collider2D;
class TriggerHandler2D;

// The 2D trigger world: every active, enabled collider, in the order it was enabled.
//
// The physics step runs once per frame in the engine's fixed phase (after the
// behaviours' FixedUpdate), so it sees positions as the previous frame left them: a
// move made in frame k is seen by the step of frame k + 1. The time inside the
// callbacks is the frame's (one step per frame).
//
// The step first finds, for every collider whose object has a trigger handler, the
// colliders it overlaps (for a trigger: every other collider; for a solid: the
// triggers), then calls the handlers collider by collider in enable order: for each
// partner in enable order OnTriggerEnter2D (new partners only) and OnTriggerStay2D,
// then OnTriggerExit2D for each partner of the last step that is gone. Two
// overlapping trigger areas therefore give two stay calls. Changes made by the
// callbacks (moves, disabling) count from the next step, except that a collider or
// handler disabled by an earlier callback gets no further calls in this step.
class Physics2D {
 public:
  // Every active collider overlapping the circle (edges included), in enable order.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius);
  // The same into `results`, at most its size; returns how many were written.
  static std::size_t OverlapCircleNonAlloc(Vector2 point, float radius,
                                           std::span<Collider2D*> results);

  // Runs a physics step now (the engine does this every frame).
  static void Step();
  static std::size_t colliderCount();

  // Forgets every collider and the engine hook (static reset).
  static void Reset();

 private:
  friend class Collider2D;
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
  static void Compact();
  static void StepCollider(std::size_t index);
  using Callback = void (TriggerHandler2D::*)(Collider2D*);
  static void CallHandlers(Collider2D* self, Callback callback, Collider2D* other);
};

}  // namespace Platform
