/*
 * Works out what the plutonium rods yield and guards the spending of banked electricity. The
 * controller keeps no amounts of its own: rods, pending and banked electricity are read from
 * SaveGameController on each call, so a change in the save shows in the next result. UpdateRods
 * adds to the pending amount, while ElectricCreditBonus, CanSpendElectricity and TakeElectricity
 * work on the banked one.
 */
#include "progression/PlutoniumRodsController.h"

#include <cmath>

#include "calculators/FloatMath.h"
#include "calculators/research/ResearchElectricityPerRod.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/StaticRegistry.h"
#include "progression/PlutoniumRodsEventsController.h"

namespace Assets::Scripts::Controllers::PlutoniumRods {

using QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

PlutoniumRodsController* PlutoniumRodsController::Instance = nullptr;

PlutoniumRodsController::~PlutoniumRodsController() { OnDestroy(); }

void PlutoniumRodsController::Awake() { Instance = this; }

void PlutoniumRodsController::OnDestroy() {
  // If another controller has woken in the meantime, Instance points to that one and must survive
  // the late destruction of this one. The check also lets the destructor call this a second time
  // without effect.
  if (Instance == this) Instance = nullptr;
}

double PlutoniumRodsController::RodsOwned() const { return SaveGameController::GetRod(); }

double PlutoniumRodsController::PendingElectricityOwned() const {
  return SaveGameController::GetPendingElectricity();
}

double PlutoniumRodsController::CurrentElectricityOwned() const {
  return SaveGameController::GetElectricity();
}

double PlutoniumRodsController::ElectricyEarnedPerSecond() const {
  const double factor =
      static_cast<double>(RoundControllers::Calculators::Research::ResearchElectricityPerRod::
                              CurrentResearchMultiplier());
  // Without rods the power is 1 and production is 0. With 100 rods 1.01^100 is about 2.705, so
  // they make about 1.705 per second times the factor.
  return (std::pow(1.01, RodsOwned()) - 1.0) * factor;
}

void PlutoniumRodsController::UpdateRods(float seconds) {
  SaveGameController::AddPendingElectricity(ElectricyEarnedPerSecond() * seconds);
}

double PlutoniumRodsController::RodHeatBonus() const { return HeatPerRod * RodsOwned(); }

double PlutoniumRodsController::RodMoneyBonus() const { return MoneyPerRod * RodsOwned(); }

double PlutoniumRodsController::ElectricCreditBonus() const {
  // The result is a fraction, not a percentage: 50 electricity gives 50 / 25 / 100 = 0.02, which
  // is 2 %.
  return SaveGameController::GetElectricity() / 25.0 / 100.0;
}

bool PlutoniumRodsController::CanSpendElectricity(double amount) const {
  return RoundControllers::Calculators::IsSpendableAmount(amount) &&
         amount <= SaveGameController::GetElectricity();
}

bool PlutoniumRodsController::TakeElectricity(double amount) {
  if (!CanSpendElectricity(amount)) return false;
  SaveGameController::SpendElectricity(amount);
  // Raised after the spending, so that listeners which read the balance see the reduced one.
  PlutoniumRodsEventsController::ElectricityChanged.Raise();
  return true;
}

namespace {
const bool registered =
    Platform::StaticRegistry::Register([] { PlutoniumRodsController::Instance = nullptr; });
}  // namespace

}  // namespace Assets::Scripts::Controllers::PlutoniumRods
