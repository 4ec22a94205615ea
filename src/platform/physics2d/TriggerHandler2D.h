#pragma once

namespace Platform {

class Collider2D;

// Mixed into a Behaviour that wants to hear about trigger overlaps of the colliders
// on its own game object:
//
//   class Worker : public Platform::Behaviour, public Platform::TriggerHandler2D {
//     void OnTriggerStay2D(Platform::Collider2D* other) override { ... }
//   };
//
// The calls come from the physics step of each frame (see Physics2D), only while the
// behaviour is active and enabled. `other` is the collider on the other side.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;

  // The first step in which the two colliders overlap.
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  // Every step in which they overlap, the first one included (after the enter call).
  virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
  // The first step in which they no longer overlap, or in which the other collider
  // was disabled.
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace Platform
