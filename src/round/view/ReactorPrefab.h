#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

namespace Platform {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Round {

// The reactor's picture on the round's map: one of five heat states, picked every
// half second from the heat as a share of the maximum; an explosion with a delayed
// sound when the reactor melts down; put back together when the next round starts.
class ReactorPrefab : public Platform::Behaviour {
 public:
  static constexpr float kExplosionSoundDelay = 0.1f;

  Platform::AudioSource reactiorExplosionSound;
  // Visible while the reactor stands.
  Platform::SpriteRenderer* reactorImage = nullptr;
  // The wreck, drawn by the explosion animation.
  Platform::SpriteRenderer* reactorDeadImage = nullptr;
  // The heat states and the explosion.
  Platform::Animator* animator = nullptr;
  Platform::Animator* animatorDead = nullptr;
  std::string State1 = "State1";
  std::string State2 = "State2";
  std::string State3 = "State3";
  std::string State4 = "State4";
  std::string State5 = "State5";
  std::string State6 = "Explosion";
  // The last trigger set through CheckState, shared by both animators.
  std::string currentState;
  // The poller's pause, in seconds of scaled time.
  static constexpr float wait = 0.5f;
  bool alive = false;

  // A reactor object "Reactor" at `position` with its pictures, animations and sound.
  static ReactorPrefab* Create(Platform::GameObject* parent, Platform::Vector2 position);

  void ResetReactor();
  void PlayReactorDead();
  // Sets the trigger on `anim` only when it differs from the last one.
  void CheckState(Platform::Animator* anim, const std::string& state);
  void SetReactorState();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Routine Poll();
  Platform::Coroutine poller_;
  std::vector<Platform::Subscription> subscriptions_;
};

}  // namespace Round
