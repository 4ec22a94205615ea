#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "round/RouteModel.h"

namespace Platform {
class Animator;
class ParticleSystem;
}  // namespace Platform

namespace Round {

// A worker on the round's map: walks its route between a supply point and the
// reactor, cools the reactor at every delivery, regenerates, rolls dodges and speed
// boosts, and takes damage inside the map's radiation areas until it dies.
//
// Its pictures are recorded state that the screens read: the health bar (maximum and
// value), whether the dodge and boost images show, the animator's state and the
// boost particles.
class PersonnelPrefab : public Platform::Behaviour, public Platform::TriggerHandler2D {
 public:
  // A worker has arrived at its destination once the squared distance is below this.
  static constexpr float kArrivalDistanceSquared = 0.1f;

  // The template's parts, wired by the template builder.
  Platform::Animator* animator = nullptr;
  Platform::ParticleSystem* speedBoost = nullptr;
  // The health bar: maximum = current maximum health, value = remaining health.
  float healthBarMaxValue = 0.0f;
  float healthBarValue = 0.0f;
  bool dodgeImageVisible = false;
  bool speedBoostImageVisible = false;

  Platform::Vector2 destination;
  // True while walking to a pickup point (the next leg goes to the reactor).
  bool targetReactor = false;
  Round::RouteModel routeModel;

  std::string animationRunSpeed = "RunSpeed";
  std::string runUpTrigger = "RunUp";
  std::string runDownTrigger = "RunDown";
  std::string runLeftTrigger = "RunLeft";
  std::string deadTrigger = "Dead";
  std::string loseTrigger = "Lose";

  bool alive = true;
  float remainingHealth = 0.0f;
  float dodgeDamageCooldown = 0.0f;
  float dodgeDamageActiveTime = 0.0f;
  bool dodgeDamageActive = false;
  float speedBoostCooldown = 0.0f;
  float speedBoostActiveTime = 0.0f;
  bool speedBoostActive = false;

  // The worker's numbers from the calculators. Within a frame's fixed and update
  // passes all workers share one reading of them (they cannot change there); every
  // other call reads the calculators afresh.
  virtual float GetArmor();
  // Health regained in this frame's time step.
  virtual float GetHealthRegen();
  // Maximum health.
  virtual float GetHealth();
  // Run speed, doubled while a boost is active.
  virtual float GetSpeed();
  // The cooling of one delivery: rolls the critical chance first.
  virtual float GetDamage();

  // Starts the worker on its route; returns it.
  PersonnelPrefab* Setup(const Round::RouteModel& newRoute);
  void TakeDamage(float amount);
  bool IsAlive() const { return alive; }
  // Remaining health / maximum health, for the health bar (0 when the maximum is 0).
  float HealthFraction() const;

  void OnSpawned() override;
  void OnDespawned() override;
  void Update() override;
  void OnTriggerStay2D(Platform::Collider2D* other) override;

  // Event handlers.
  void RoundOver();
  void Revive();
  void HealthIncreased();

  // Route legs.
  void SetTargetNoFlip();
  void FirstRouteStopSetup();
  void SetTarget();
  void SetTarget(Platform::Vector2 newTarget) { destination = newTarget; }
  void SetSpeed();
  void UpdateHealth();

 private:
  static bool RoundPaused();

  Platform::Subscription onReactorDead_;
  Platform::Subscription onRevive_;
  Platform::Subscription onHealthIncreased_;
};

}  // namespace Round
