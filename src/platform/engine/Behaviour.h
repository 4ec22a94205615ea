#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform {

// A component with a lifecycle, driven by the engine exactly like this:
//
// - Awake: once, when the component first is in an active hierarchy (at AddComponent
//   on an active object, or when an inactive object is first activated). Inside a
//   scene builder or prefab builder it waits until the builder returns, so builders
//   can wire fields first; then the objects wake in creation order.
// - OnEnable: after Awake, and each time the component becomes active and enabled.
// - Start: once, before the first FixedUpdate/Update, in the first frame that began
//   with the component active and enabled. A component enabled during a frame gets
//   Start and its first steps in the next frame.
// - FixedUpdate, Update: each frame, in activation order (the order of OnEnable).
// - OnDisable: when it stops being active and enabled (deactivated, disabled,
//   destroyed); its routines stop.
// - OnDestroy: when it is destroyed, after OnDisable, if it was ever awake.
// - OnSpawned / OnDespawned: when its object is taken from / returned to the object
//   pool (after activation / before deactivation).
// - OnApplicationFocus / OnApplicationPause / OnApplicationQuit: app events, to every
//   active and enabled behaviour in activation order.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its game object active in the hierarchy (and not being destroyed).
  bool isActiveAndEnabled() const;

  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 protected:
  Behaviour() = default;

 private:
  friend class Lifecycle;
  friend class Routines;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled_ = false;
  std::size_t activeIndex_ = 0;   // slot in the engine's list of active behaviours
  std::size_t routineCount_ = 0;  // routines owned, so stopping them is cheap when none
};

}  // namespace Platform
