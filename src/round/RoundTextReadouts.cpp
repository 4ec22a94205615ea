/*
 * Answers each readout by asking the round's controllers, the heat calculator or the save at the
 * moment of the call, and keeps no value of its own.
 */
#include "round/RoundTextReadouts.h"

#include "calculators/UpgradeLines.h"
#include "core/save/SaveGameController.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/PlutoniumRodsController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"

namespace Round {

// The qualified name matters: a bare Money() would call this method again without end.
double RoundTextReadouts::Money() const { return MoneyController::Money(); }

double RoundTextReadouts::MoneyIncrease() const { return MoneyController::MoneyIncrease(); }

double RoundTextReadouts::CreditsIncreaseRate() const {
  return CreditsController::CurrentCreditsIncreaseRate();
}

double RoundTextReadouts::PendingElectricity() const {
  // Looked up on each call and not kept, so a rods controller that appears or goes away is noticed
  // at the next reading.
  const PlutoniumRodsController* rods = PlutoniumRodsController::Instance;
  return rods != nullptr ? rods->PendingElectricityOwned()
                         : Core::SaveGameController::GetPendingElectricity();
}

double RoundTextReadouts::ElectricityPerSecond() const {
  const PlutoniumRodsController* rods = PlutoniumRodsController::Instance;
  return rods != nullptr ? rods->ElectricityEarnedPerSecond() : 0.0;
}

double RoundTextReadouts::Temperature() const { return ReactorController::Temperature(); }

double RoundTextReadouts::TemperatureIncrease() const {
  return ReactorController::TemperatureIncrease();
}

// A float, unlike the temperature it belongs with, which is a double.
float RoundTextReadouts::MaxHeat() const {
  return Calculators::ReactorMaxHeatCalculator::MaxHeat();
}

double RoundTextReadouts::Radiation() const { return RadiationController::Radiation(); }

double RoundTextReadouts::RadiationIncrease() const {
  return RadiationController::RadiationIncrease();
}

}  // namespace Round
