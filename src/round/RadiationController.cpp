#include "round/RadiationController.h"

#include "calculators/BaseCalculations.h"
#include "calculators/UpgradeLines.h"
#include "platform/engine/StaticRegistry.h"
#include "round/TierController.h"

namespace Round {

double RadiationController::currentRadiation = DefaultRadiationIncreaseRate;
double RadiationController::currentRadiationIncreaseRate = 0;

void RadiationController::UpdateRadiation(float deltaTime) {
  currentRadiationIncreaseRate += DefaultRadiationIncreaseRate * DefaultRadiationIncreasePerSecond *
                                  TierController::TierRadiationBonus();
  currentRadiation += RadiationIncrease() * static_cast<double>(deltaTime);
}

double RadiationController::RadiationIncrease() {
  const float reduction = Calculators::BaseCalculations::GetRadReduction(
      Calculators::ReactorRadReductionCalculator::TotalReduction());
  return currentRadiationIncreaseRate * static_cast<double>(reduction);
}

void RadiationController::Reset() {
  currentRadiation = DefaultRadiationIncreaseRate;
  currentRadiationIncreaseRate = 0;
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&RadiationController::Reset);
}  // namespace

}  // namespace Round
