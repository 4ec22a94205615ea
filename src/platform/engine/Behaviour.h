#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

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
  friend class GameObject;
  friend class Lifecycle;
  friend class Routines;

  // The frame steps a behaviour type defines; the engine's passes visit only the
  // behaviours that have theirs. GameObject::AddComponent sets them from the type.
  enum Step : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4 };
  template <class T>
  static constexpr std::uint8_t StepsOf();
  // Where the behaviour sits in each of the engine's lists (see Lifecycle).
  enum List : std::uint8_t { kActiveList, kStartList, kFixedList, kUpdateList, kListCount };
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

  std::uint8_t steps_ = kStart | kFixedUpdate | kUpdate;
  std::size_t slots_[kListCount] = {kNotListed, kNotListed, kNotListed, kNotListed};
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled_ = false;
  std::size_t routineCount_ = 0;  // routines owned, so stopping them is cheap when none
};

// A step counts as defined when the type (or a base between it and Behaviour)
// declares it. Where the member cannot be named from here (private, ambiguous), the
// step is kept, which only costs a call that does nothing.
template <class T>
constexpr std::uint8_t Behaviour::StepsOf() {
  using Step = void (Behaviour::*)();
  std::uint8_t steps = 0;
  if constexpr (requires { &T::Start; }) {
    if constexpr (!std::is_same_v<decltype(&T::Start), Step>) steps |= kStart;
  } else {
    steps |= kStart;
  }
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Step>) steps |= kFixedUpdate;
  } else {
    steps |= kFixedUpdate;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), Step>) steps |= kUpdate;
  } else {
    steps |= kUpdate;
  }
  return steps;
}

}  // namespace Platform
