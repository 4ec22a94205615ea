/*
 * Connects a component to the engine's lifecycle and routine lists. Changes of state are stored
 * here and then handed to Lifecycle, while coroutine calls go to Routines with this object as
 * owner.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"

namespace Platform {

// Routines and Lifecycle are told of the destruction here, while the pointer they are given still
// refers to a Behaviour.
Behaviour::~Behaviour() {
  Routines::StopAll(this);
  Lifecycle::Forget(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before Refresh, which is given only the game object and not the new value.
  enabled_ = enabled;
  Lifecycle::Refresh(gameObject());
}

bool Behaviour::isActiveAndEnabled() const {
  // enabled_ changes at once in SetEnabled, so enableCalled_ is also needed to tell whether
  // OnEnable has run.
  return enableCalled_ && enabled_ && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  return Routines::Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(Coroutine handle) { Routines::Stop(handle); }

void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

}  // namespace Platform
