/*
 * Records whether a particle effect is playing and when it last started from rest.
 */
#include "platform/animation/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace Platform {

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  startedAt_ = Time::time();
}

void ParticleSystem::Stop() { playing_ = false; }

}  // namespace Platform
