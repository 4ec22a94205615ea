/*
 * Heats the reactor at a growing rate, cools it on deliveries and the heat power-up, and raises
 * the meltdown. Heat, rate and meltdown flag live in the shared round state, so Reset must run
 * between rounds; without it the next round starts hot and cannot raise ReactorDead again.
 */
#include "round/ReactorController.h"

#include <cmath>

#include "calculators/BaseCalculations.h"
#include "calculators/UpgradeLines.h"
#include "core/events/EventsController.h"
#include "round/PlutoniumRodsController.h"
#include "round/TierController.h"

namespace Round {

using Calculators::BaseCalculations;
using Calculators::ReactorHeatReductionCalculator;
using Calculators::ReactorMaxHeatCalculator;

void ReactorController::UpdateReactor(float deltaTime) {
  // Without a rods controller the bonus is 0. A bonus of 0.02 at a tier bonus of 1 makes the rate
  // step 0.015 x 0.03 x 1.02 = 0.000459.
  const auto* rods = Round::PlutoniumRodsController::Instance;
  const double rodBonus = rods != nullptr ? rods->RodHeatBonus() : 0.0;
  CurrentTempIncreaseRate += DefaultTemperatureIncreasePerSecond * DefaultTemperatureIncreaseRate *
                             TierController::TierReactorBonus() * (1.0 + rodBonus);

  const double step = TemperatureIncrease() * static_cast<double>(deltaTime);
  CurrentTemperature += step;
  // A heat below zero climbs back at twice the pace.
  if (CurrentTemperature < 0) CurrentTemperature += step;

  const double maxHeat = static_cast<double>(ReactorMaxHeatCalculator::MaxHeat());
  if (CurrentTemperature > maxHeat) {
    CurrentTemperature = maxHeat;
    if (!meltdownRaised) {
      // Set before the raise, because a handler may call Reset inside it (RoundOver does); setting
      // the flag afterwards would block the next round's meltdown.
      meltdownRaised = true;
      Core::EventsController::FireReactorDead();
    }
  }
}

void ReactorController::TakeFromTemperature(double amount) { CurrentTemperature -= amount; }

void ReactorController::HeatGemPowerup() {
  // The absolute value makes this cool at either sign: 80 becomes 40, and -80 becomes -120 rather
  // than -40.
  CurrentTemperature -= std::abs(CurrentTemperature * 0.5);
}

double ReactorController::TemperatureIncrease() {
  const float reduction =
      BaseCalculations::GetHeatReduction(ReactorHeatReductionCalculator::TotalReduction());
  return CurrentTempIncreaseRate * static_cast<double>(reduction);
}

float ReactorController::MaxTemperature() { return ReactorMaxHeatCalculator::MaxHeat(); }

bool ReactorController::ReactorAlive() {
  // Heat held at the maximum by UpdateReactor counts as dead.
  return CurrentTemperature < static_cast<double>(ReactorMaxHeatCalculator::MaxHeat());
}

double ReactorController::PercentHealthLost() {
  return CurrentTemperature / static_cast<double>(ReactorMaxHeatCalculator::MaxHeat());
}

void ReactorController::Reset() {
  CurrentTemperature = 0;
  CurrentTempIncreaseRate = 0;
  meltdownRaised = false;
}

}  // namespace Round
