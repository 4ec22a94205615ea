/*
 * Grows the round's radiation in two stages: the rate gains a tier-scaled step, then the radiation
 * gains the reduced rate times the given time, so growth speeds up as the round goes on.
 */
#include "round/RadiationController.h"

#include "calculators/BaseCalculations.h"
#include "calculators/UpgradeLines.h"
#include "round/TierController.h"

namespace Round {

static_assert(RoundState::Radiation{}.currentRadiation ==
                  RadiationController::DefaultRadiationIncreaseRate,
              "a round starts with the default radiation");

void RadiationController::UpdateRadiation(float deltaTime) {
  // The step ignores deltaTime, so every call adds a full one: at a tier bonus of 1 that is 0.01 x
  // 0.0015 = 0.000015.
  currentRadiationIncreaseRate += DefaultRadiationIncreaseRate * DefaultRadiationIncreasePerSecond *
                                  TierController::TierRadiationBonus();
  currentRadiation += RadiationIncrease() * static_cast<double>(deltaTime);
}

double RadiationController::RadiationIncrease() {
  // The stored rate stays unreduced; a changed reduction affects later growth, not radiation
  // already gained.
  const float reduction = Calculators::BaseCalculations::GetRadReduction(
      Calculators::ReactorRadReductionCalculator::TotalReduction());
  return currentRadiationIncreaseRate * static_cast<double>(reduction);
}

void RadiationController::Reset() {
  currentRadiation = DefaultRadiationIncreaseRate;
  currentRadiationIncreaseRate = 0;
}

}  // namespace Round
