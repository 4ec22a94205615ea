#pragma once

#include <cstdint>

#include "platform/engine/Vector2.h"

namespace Platform {

class GameObject;

enum class Ease {
  Linear,
  Smooth,  // smoothstep: eases in and out
};

// Handle of a running tween; a default handle names none.
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

// Scale tweens on any object's transform (localScale), advanced in the Tweens phase
// on scaled or unscaled frame time. One scale tween per object: starting another
// stops the running one (a stopped pulse puts the scale back where it began). A
// tween whose object is freed ends.
class Tweens {
 public:
  // From the current localScale to `to` over `duration` seconds (<= 0: at once).
  static TweenHandle ScaleTo(GameObject* target, Vector2 to, float duration,
                             Ease ease = Ease::Linear, bool unscaledTime = false);
  // Up to base * factor and back to base (the localScale at the start) over
  // `duration` seconds, `cycles` times (0: until stopped).
  static TweenHandle Pulse(GameObject* target, float factor, float duration, int cycles = 1,
                           bool unscaledTime = false);

  // Stops the tween; with `complete`, first sets its end value.
  static void Stop(TweenHandle handle, bool complete = false);
  static void StopAll(GameObject* target, bool complete = false);
  static bool IsRunning(TweenHandle handle);
  static std::size_t Count();

  // Engine: the Tweens phase.
  static void Advance();
  static void Clear();
};

}  // namespace Platform
