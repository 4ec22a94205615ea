/*
 * Tracks the current animation state and how long it has played, with no update per frame.
 * Playback time is worked out on demand: the seconds banked so far plus the engine time since
 * then, scaled by the current speed. Entering a state restarts that clock.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Platform {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  pendingTriggers_.clear();
  // Without a controller the state name becomes empty. Float parameters are kept across the
  // change.
  Enter(controller_ ? controller_->defaultState : std::string());
}

void Animator::SetTrigger(std::string_view name) {
  lastTrigger_.assign(name);
  if (controller_) {
    if (const auto* t = controller_->FindTransition(lastTrigger_)) {
      ResetTrigger(name);
      Enter(t->toState);
      return;
    }
  }
  if (!GetTrigger(name)) pendingTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase_if(pendingTriggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::GetTrigger(std::string_view name) const {
  return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) !=
         pendingTriggers_.end();
}

void Animator::SetFloat(std::string_view name, float value) {
  const bool isSpeed = controller_ && controller_->speedParameter == name;
  // Must come before the new value is stored. After 4 s at speed 1, a change to 2 banks 4, and 3 s
  // later the time is 4 + 3 * 2 = 10 instead of 14.
  if (isSpeed) Rebase();
  for (auto& [key, v] : floats_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  floats_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  for (const auto& [key, v] : floats_) {
    if (key == name) return v;
  }
  return 0.0f;
}

float Animator::speed() const {
  if (!controller_ || controller_->speedParameter.empty()) return 1.0f;
  for (const auto& [key, v] : floats_) {
    if (key == controller_->speedParameter) return v;
  }
  // A speed parameter never set means normal speed, whereas GetFloat would report 0.
  return 1.0f;
}

double Animator::playbackTime() const {
  return playedBefore_ + (Time::time() - rebasedAt_) * static_cast<double>(speed());
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  playedBefore_ = 0.0;
  rebasedAt_ = Time::time();
}

void Animator::Rebase() {
  // Computed first, because playbackTime still needs the old rebasedAt_.
  playedBefore_ = playbackTime();
  rebasedAt_ = Time::time();
}

}  // namespace Platform
