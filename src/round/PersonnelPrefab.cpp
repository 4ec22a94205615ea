/*
 * Runs one pooled worker from spawn to despawn. Setup gives it a route and full health; Update
 * then walks the legs, cools the reactor, regenerates and runs the dodge and boost timers, while
 * radiation contacts feed TakeDamage. The alive flag gates movement and damage, and the round
 * events switch it off and on. Numbers common to all workers come from a cache in the round state,
 * while boosts, dodges and health belong to each worker.
 */
#include "round/PersonnelPrefab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calculators/BaseCalculations.h"
#include "calculators/UpgradeLines.h"
#include "core/events/EventsController.h"
#include "core/utilities/Helpers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "round/GameSpeedController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"
#include "round/RoundState.h"

namespace Round {

using Core::EventsController;

namespace {

// The calculators' numbers that every worker reads, the same for all of them. What
// they come from changes between the frame's step passes (power-ups, game speed and
// most buys in the input phase, manager cards at the end of the frame, the time step
// with the frame), and a level bought or researched during a pass (a held buy
// button) is counted by LevelChanges. So in the fixed and update passes the first
// read computes them and the other workers share them until the frame or the count
// moves on; anywhere else (spawning, code between frames) each read computes them
// afresh.
using SharedNumbers = RoundState::WorkerNumbers;

RoundState::WorkerNumbersCache& cache = roundState.workerNumbers;

SharedNumbers Compute() {
  SharedNumbers n;
  n.speed = Calculators::PersonnelSpeedCalculator::TotalSpeed();
  n.regenPerUpdate = Calculators::PersonnelHealthRegenCalculator::RegenPerUpdate();
  n.health = Calculators::PersonnelHealthCalculator::TotalHealth();
  n.armor = Calculators::PersonnelArmorCalculator::TotalArmor();
  return n;
}

SharedNumbers Shared() {
  const Platform::FramePhase phase = Platform::Engine::currentPhase();
  // Reads outside the two passes return before touching the cache, so they can neither see an old
  // value nor leave one behind.
  if (!Platform::Engine::inFrame() ||
      (phase != Platform::FramePhase::Fixed && phase != Platform::FramePhase::Update)) {
    return Compute();
  }
  const std::int64_t frame = Platform::Time::frameCount();
  const std::uint64_t changes = Calculators::LevelChanges::count;
  // Both keys must match: the frame catches a new time step, the count catches a level gained
  // between two workers' updates in one frame.
  if (cache.frame != frame || cache.levelChanges != changes) {
    cache.numbers = Compute();
    cache.frame = frame;
    cache.levelChanges = changes;
  }
  return cache.numbers;
}

// 0.97^armor, a single-precision power: remembered for the last armor value, which
// is the same for every worker.
float ArmorReduction(float armor) {
  static float lastArmor = 0.0f;
  // Starts as the matching pair for armor 0, so a first call with armor 0 is already right. The
  // two statics must change together.
  static float lastReduction = Calculators::BaseCalculations::GetArmorReduction(0.0f);
  if (armor != lastArmor) {
    lastReduction = Calculators::BaseCalculations::GetArmorReduction(armor);
    lastArmor = armor;
  }
  return lastReduction;
}

}  // namespace

float PersonnelPrefab::GetArmor() { return Shared().armor; }

float PersonnelPrefab::GetHealthRegen() { return Shared().regenPerUpdate; }

float PersonnelPrefab::GetHealth() { return Shared().health; }

float PersonnelPrefab::GetSpeed() {
  const float speed = Shared().speed;
  if (!speedBoostActive) return speed;
  // The boost is applied after the shared reading, because it belongs to this worker alone and
  // must not reach the cache.
  return speed * Calculators::SpeedBoostTimeCalculator::DoubleSpeedAmount;
}

float PersonnelPrefab::GetDamage() {
  const bool critical = Calculators::CriticalCoolingChanceCalculator::CheckCriticalHitChance();
  const float cooling = Calculators::PersonnelCoolingCalculator::TotalCooling();
  if (!critical) return cooling;
  return cooling * Calculators::CriticalCoolingAmountCalculator::CriticalAmount();
}

// Expects OnSpawned to have cleared the dodge state, since an active dodge would make the closing
// TakeDamage return early. That call removes no health; it brings the health bar up to date.
PersonnelPrefab* PersonnelPrefab::Setup(const Round::RouteModel& newRoute) {
  routeModel = newRoute;
  targetReactor = true;
  alive = true;
  if (animator) animator->SetTrigger(runDownTrigger);
  destination = routeModel.FirstPickup;
  if (animator) animator->SetTrigger(runLeftTrigger);
  SetSpeed();
  remainingHealth = GetHealth();
  TakeDamage(0.0f);
  return this;
}

void PersonnelPrefab::SetSpeed() {
  // A run speed of 5 plays the animation at rate 1, and 10 at rate 2.
  if (animator) animator->SetFloat(animationRunSpeed, GetSpeed() / 5.0f);
}

float PersonnelPrefab::HealthFraction() const {
  // The clamp matters after a fatal hit, which leaves the remaining health below 0.
  return healthBarMaxValue > 0.0f ? std::clamp(healthBarValue / healthBarMaxValue, 0.0f, 1.0f)
                                  : 0.0f;
}

void PersonnelPrefab::UpdateHealth() {
  healthBarMaxValue = GetHealth();
  healthBarValue = remainingHealth;
}

void PersonnelPrefab::OnSpawned() {
  // The subscriptions last from spawn to despawn, so a worker waiting in the pool does not react
  // to round events. The handlers capture this, which is why OnDespawned must release them.
  onReactorDead_ = EventsController::ReactorDead.Subscribe([this] { RoundOver(); });
  onRevive_ = EventsController::ReviveEvent.Subscribe([this] { Revive(); });
  onHealthIncreased_ = EventsController::HealthIncreased.Subscribe([this] { HealthIncreased(); });
  dodgeImageVisible = false;
  speedBoostImageVisible = false;
  if (speedBoost) speedBoost->Stop();
  // A reused worker starts like a new one: no dodge or boost left from its last use.
  dodgeDamageCooldown = 0.0f;
  dodgeDamageActiveTime = 0.0f;
  dodgeDamageActive = false;
  speedBoostCooldown = 0.0f;
  speedBoostActiveTime = 0.0f;
  speedBoostActive = false;
}

void PersonnelPrefab::OnDespawned() {
  onReactorDead_.Reset();
  onRevive_.Reset();
  onHealthIncreased_.Reset();
}

bool PersonnelPrefab::RoundPaused() {
  const RoundController* round = RoundController::Instance;
  return round && round->roundPaused;
}

void PersonnelPrefab::Update() {
  if (!alive || RoundPaused()) return;

  Helpers::MoveTowardTarget(transform(), destination, GetSpeed());
  // The limit is a squared distance: 0.1 means about 0.32 units from the target.
  if (Helpers::GetDistance(Helpers::Position(transform()), Platform::Vector3(destination)) <
      kArrivalDistanceSquared) {
    // targetReactor still describes the leg just finished, and false means the worker stands at
    // the reactor. Cooling and the choice of the next leg must both come before the flip.
    if (!targetReactor) ReactorController::TakeFromTemperature(GetDamage());
    SetTargetNoFlip();
    targetReactor = !targetReactor;
  }

  const float maxHealth = GetHealth();
  if (remainingHealth < maxHealth) {
    // The cap keeps regeneration from passing the maximum: 99.5 plus 1 with a maximum of 100 gives
    // 100.
    remainingHealth = std::min(remainingHealth + GetHealthRegen(), maxHealth);
    UpdateHealth();
  }

  const float t = GameSpeedController::GetCurrentTimeSpeed();
  // The cooldown stands still while a dodge is active, so the dodge time adds to the wait. With a
  // cooldown of 10 and a dodge of 3, at least 13 seconds of round time lie between two rolls.
  if (dodgeDamageActive) {
    dodgeDamageActiveTime -= t;
    if (dodgeDamageActiveTime < 0.0f) {
      dodgeImageVisible = false;
      dodgeDamageActive = false;
    }
  } else {
    dodgeDamageCooldown -= t;
  }

  if (speedBoostActive) {
    speedBoostActiveTime -= t;
    if (speedBoostActiveTime < 0.0f) {
      speedBoostImageVisible = false;
      speedBoostActive = false;
      if (speedBoost) speedBoost->Stop();
    }
  } else {
    speedBoostCooldown -= t;
  }
  if (speedBoostCooldown < 0.0f) {
    if (Calculators::SpeedBoostChanceCalculator::CheckSpeedBoost()) {
      speedBoostActiveTime = Calculators::SpeedBoostTimeCalculator::SpeedTime();
      speedBoostImageVisible = true;
      speedBoostActive = true;
      if (speedBoost) speedBoost->Play();
    }
    // Set after a lost roll as well, otherwise the worker would roll again on every update until
    // it won.
    speedBoostCooldown = Calculators::SpeedBoostCoolDownCalculator::SpeedCooldown();
  }
}

// Dodges are rolled here, not in Update, so a ready dodge waits for the next damage call. The call
// that wins the roll is itself avoided, and so are later ones until Update ends the dodge.
void PersonnelPrefab::TakeDamage(float amount) {
  if (dodgeDamageCooldown < 0.0f) {
    if (Calculators::DodgeChanceCalculator::CheckDodgeDamage()) {
      dodgeDamageActiveTime = Calculators::DodgeTimeCalculator::DodgeTime();
      dodgeImageVisible = true;
      dodgeDamageActive = true;
    }
    dodgeDamageCooldown = Calculators::DodgeCoolDownCalculator::DodgeCooldown();
  }
  if (dodgeDamageActive) return;

  remainingHealth -= ArmorReduction(GetArmor()) * amount;
  UpdateHealth();
  // Exactly 0 health still counts as living. Testing alive as well makes PersonnelDied fire once
  // per death, however many more damage calls follow.
  if (remainingHealth < 0.0f && alive) {
    alive = false;
    if (animator) animator->SetTrigger(deadTrigger);
    EventsController::FirePersonnelDied();
  }
}

void PersonnelPrefab::OnTriggerStay2D(Platform::Collider2D* other) {
  if (!alive || RoundPaused() || !other->CompareTag(RadiationController::RadiationTag)) return;
  // Radiation acts as damage per second of round time: 50 over a step of 0.02 is 1 before armor,
  // and a higher game speed raises it in step.
  TakeDamage(GameSpeedController::GetCurrentTimeSpeed() *
             static_cast<float>(RadiationController::Radiation()));
}

// Reads targetReactor as the leg being left: true sends the worker to the reactor, false back to
// the supply point. Callers that change legs flip the flag afterwards.
void PersonnelPrefab::SetTargetNoFlip() {
  if (targetReactor) {
    if (animator) animator->SetTrigger(runUpTrigger);
    destination = routeModel.ReactorDropoff;
  } else {
    if (animator) animator->SetTrigger(runDownTrigger);
    destination = routeModel.SupplyPickup;
  }
}

void PersonnelPrefab::FirstRouteStopSetup() {
  targetReactor = !targetReactor;
  if (animator) animator->SetTrigger(runDownTrigger);
  destination = routeModel.FirstPickup;
}

void PersonnelPrefab::SetTarget() {
  SetTargetNoFlip();
  targetReactor = !targetReactor;
}

void PersonnelPrefab::RoundOver() {
  // Workers already dead keep their death animation. The others stop without PersonnelDied, so the
  // round's end adds no deaths.
  if (!alive) return;
  if (animator) animator->SetTrigger(loseTrigger);
  alive = false;
}

void PersonnelPrefab::Revive() {
  const float health = GetHealth();
  healthBarMaxValue = health;
  healthBarValue = health;
  remainingHealth = health;
  alive = true;
  SetTargetNoFlip();
}

void PersonnelPrefab::HealthIncreased() {
  // A dead worker must not gain health here; Revive refills it instead.
  if (!alive) return;
  remainingHealth += Calculators::PersonnelHealthCalculator::EffectPerLevel;
  UpdateHealth();
}

}  // namespace Round
