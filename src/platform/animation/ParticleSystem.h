#pragma once

#include "platform/engine/Component.h"

namespace Platform {

// A particle effect as recorded state that a renderer draws: whether it plays, since
// when, and its emission.
class ParticleSystem : public Component {
 public:
  struct Emission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
  };

  Emission emission;

  // Starts playing (from the beginning when it was stopped; playing on is a no-op).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emission.enabled; }
  // Scaled engine time at which it last started playing.
  double startedAt() const { return startedAt_; }

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;
};

}  // namespace Platform
