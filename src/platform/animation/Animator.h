#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"

namespace Platform {

// Plays an AnimatorController on a game object as recorded state that a renderer
// draws: the current state (clip) name and how far it has played.
//
// SetTrigger switches at once to the state of the trigger's transition; a trigger
// with no transition stays set until ResetTrigger. Float parameters are kept by name;
// the controller's speed parameter scales the playback time from the moment it is
// set.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // The trigger is set and was not consumed by a transition.
  bool GetTrigger(std::string_view name) const;
  // The last trigger set, consumed or not (empty before the first).
  const std::string& lastTrigger() const { return lastTrigger_; }

  void SetFloat(std::string_view name, float value);
  // 0 for a parameter never set.
  float GetFloat(std::string_view name) const;

  const std::string& currentState() const { return state_; }
  bool IsInState(std::string_view name) const { return state_ == name; }
  // Seconds of the current state played so far, at the playback speed.
  double playbackTime() const;
  float speed() const;

 private:
  void Enter(const std::string& state);
  // Folds the time played at the old speed into playedBefore_.
  void Rebase();

  std::shared_ptr<const AnimatorController> controller_;
  std::string state_;
  std::vector<std::string> pendingTriggers_;
  std::string lastTrigger_;
  std::vector<std::pair<std::string, float>> floats_;
  double playedBefore_ = 0.0;  // playback seconds up to rebasedAt_
  double rebasedAt_ = 0.0;     // scaled engine time of the last state change or speed change
};

}  // namespace Platform
