#include "round/PersonnelPrefab.h"

#include <algorithm>

#include "calculators/_BaseCalculations.h"
#include "calculators/personnel/PersonnelArmorCalculator.h"
#include "calculators/personnel/PersonnelCoolingCalculator.h"
#include "calculators/personnel/PersonnelHealthCalculator.h"
#include "calculators/personnel/PersonnelHealthRegenCalculator.h"
#include "calculators/personnel/PersonnelSpeedCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingAmountCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeCoolDownCalculator.h"
#include "calculators/personnel/dodge/DodgeTimeCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostChanceCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostCoolDownCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostTimeCalculator.h"
#include "core/events/EventsController.h"
#include "core/utilities/Helpers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/physics2d/Collider2D.h"
#include "round/GameSpeedController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/_RoundController.h"

namespace Assets::Scripts::Prefabs {

namespace Calc = Controllers::RoundControllers::Calculators;
namespace Personnel = Calc::Personnel;
using Controllers::RoundControllers::_RoundController;
using Controllers::RoundControllers::GameSpeedController;
using Controllers::RoundControllers::RadiationController;
using Controllers::RoundControllers::ReactorController;
using Controllers::StaticControllers::EventsController;

float PersonnelPrefab::GetArmor() { return Personnel::PersonnelArmorCalculator::TotalArmor(); }

float PersonnelPrefab::GetHealthRegen() {
  return Personnel::PersonnelHealthRegenCalculator::RegenPerUpdate();
}

float PersonnelPrefab::GetHealth() { return Personnel::PersonnelHealthCalculator::TotalHealth(); }

float PersonnelPrefab::GetSpeed() {
  const float speed = Personnel::PersonnelSpeedCalculator::TotalSpeed();
  if (!speedBoostActive) return speed;
  return speed * Personnel::SpeedBoost::SpeedBoostTimeCalculator::DoubleSpeedAmount;
}

float PersonnelPrefab::GetDamage() {
  const bool critical =
      Personnel::CriticalCooling::CriticalCoolingChanceCalculator::CheckCriticalHitChance();
  const float cooling = Personnel::PersonnelCoolingCalculator::TotalCooling();
  if (!critical) return cooling;
  return cooling * Personnel::CriticalCooling::CriticalCoolingAmountCalculator::CriticalAmount();
}

PersonnelPrefab* PersonnelPrefab::Setup(const Models::RouteModel& newRoute) {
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
  if (animator) animator->SetFloat(animationRunSpeed, GetSpeed() / 5.0f);
}

float PersonnelPrefab::HealthFraction() const {
  return healthBarMaxValue > 0.0f ? std::clamp(healthBarValue / healthBarMaxValue, 0.0f, 1.0f)
                                  : 0.0f;
}

void PersonnelPrefab::UpdateHealth() {
  healthBarMaxValue = GetHealth();
  healthBarValue = remainingHealth;
}

void PersonnelPrefab::OnSpawned() {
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
  const _RoundController* round = _RoundController::Instance;
  return round && round->roundPaused;
}

void PersonnelPrefab::Update() {
  if (!alive || RoundPaused()) return;

  Helpers::MoveTowardTarget(transform(), destination, GetSpeed());
  if (Helpers::GetDistance(Helpers::Position(transform()), Platform::Vector3(destination)) <
      kArrivalDistanceSquared) {
    if (!targetReactor) ReactorController::TakeFromTemperature(GetDamage());
    SetTargetNoFlip();
    targetReactor = !targetReactor;
  }

  const float maxHealth = GetHealth();
  if (remainingHealth < maxHealth) {
    remainingHealth = std::min(remainingHealth + GetHealthRegen(), maxHealth);
    UpdateHealth();
  }

  const float t = GameSpeedController::GetCurrentTimeSpeed();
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
    if (Personnel::SpeedBoost::SpeedBoostChanceCalculator::CheckSpeedBoost()) {
      speedBoostActiveTime = Personnel::SpeedBoost::SpeedBoostTimeCalculator::SpeedTime();
      speedBoostImageVisible = true;
      speedBoostActive = true;
      if (speedBoost) speedBoost->Play();
    }
    speedBoostCooldown = Personnel::SpeedBoost::SpeedBoostCoolDownCalculator::SpeedCooldown();
  }
}

void PersonnelPrefab::TakeDamage(float amount) {
  if (dodgeDamageCooldown < 0.0f) {
    if (Personnel::Dodge::DodgeChanceCalculator::CheckDodgeDamage()) {
      dodgeDamageActiveTime = Personnel::Dodge::DodgeTimeCalculator::DodgeTime();
      dodgeImageVisible = true;
      dodgeDamageActive = true;
    }
    dodgeDamageCooldown = Personnel::Dodge::DodgeCoolDownCalculator::DodgeCooldown();
  }
  if (dodgeDamageActive) return;

  remainingHealth -= Calc::_BaseCalculations::GetArmorReduction(GetArmor()) * amount;
  UpdateHealth();
  if (remainingHealth < 0.0f && alive) {
    alive = false;
    if (animator) animator->SetTrigger(deadTrigger);
    EventsController::FirePersonnelDied();
  }
}

void PersonnelPrefab::OnTriggerStay2D(Platform::Collider2D* other) {
  if (!alive || RoundPaused() || !other->CompareTag(RadiationController::RadiationTag)) return;
  TakeDamage(GameSpeedController::GetCurrentTimeSpeed() *
             static_cast<float>(RadiationController::Radiation()));
}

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
  if (!alive) return;
  remainingHealth += Personnel::PersonnelHealthCalculator::HealthPerLevel;
  UpdateHealth();
}

}  // namespace Assets::Scripts::Prefabs
