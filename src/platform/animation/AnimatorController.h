#pragma once

#include <string>
#include <vector>

namespace Platform {

// The shared description of an animation set: its states (clips) by name, the state
// an animator starts in, the triggers that switch states and the float parameter
// that scales the playback speed. Every transition leads from any state.
struct AnimatorController {
  struct Transition {
    std::string trigger;
    std::string toState;
  };

  std::string defaultState;
  std::vector<Transition> transitions;
  // Name of the float parameter that multiplies the playback speed; empty: speed 1.
  std::string speedParameter;

  // The transition a trigger starts, or null.
  const Transition* FindTransition(const std::string& trigger) const {
    for (const Transition& t : transitions) {
      if (t.trigger == trigger) return &t;
    }
    return nullptr;
  }
};

}  // namespace Platform
