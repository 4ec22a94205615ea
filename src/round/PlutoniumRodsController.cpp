/*
 * Manages rods from purchase to sale, with the saved game as the store for rods, electricity and
 * credits. Rods raise the round's growth and build up pending electricity, which only a sale moves
 * into the spendable balance. Screens learn of sales and electricity spending through the
 * feature's events, and the online board is reached through a replaceable port.
 */
#include "round/PlutoniumRodsController.h"

#include <cmath>

#include "calculators/FloatMath.h"
#include "calculators/research/ResearchLines.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Log.h"
#include "round/CreditsController.h"
#include "round/IRodsBoardService.h"
#include "round/PlutoniumRodsEventsController.h"
#include "round/Ports.h"

namespace Round {

using Core::SaveGameController;

IRodsBoardService& PlutoniumRodsController::BoardService() { return *Ports::Current().rodsBoard; }

PlutoniumRodsController::~PlutoniumRodsController() { OnDestroy(); }

void PlutoniumRodsController::Awake() { Instance = this; }

void PlutoniumRodsController::OnDestroy() {
  // The check keeps an old controller, destroyed after a new one woke, from clearing the new
  // registration. It also makes the second call from the destructor harmless.
  if (Instance == this) Instance = nullptr;
}

double PlutoniumRodsController::RodsOwned() const { return SaveGameController::GetRod(); }

double PlutoniumRodsController::PendingElectricityOwned() const {
  return SaveGameController::GetPendingElectricity();
}

double PlutoniumRodsController::CurrentElectricityOwned() const {
  return SaveGameController::GetElectricity();
}

double PlutoniumRodsController::ElectricityEarnedPerSecond() const {
  const double factor =
      static_cast<double>(Calculators::ResearchElectricityPerRod::CurrentResearchMultiplier());
  // Subtracting 1 makes zero rods produce nothing; 100 rods give about 1.70 per second before
  // research.
  return (std::pow(1.01, RodsOwned()) - 1.0) * factor;
}

void PlutoniumRodsController::UpdateRods(float seconds) {
  SaveGameController::AddPendingElectricity(ElectricityEarnedPerSecond() * seconds);
}

double PlutoniumRodsController::RodHeatBonus() const { return HeatPerRod * RodsOwned(); }

double PlutoniumRodsController::RodMoneyBonus() const { return MoneyPerRod * RodsOwned(); }

double PlutoniumRodsController::ElectricCreditBonus() const {
  return SaveGameController::GetElectricity() / 25.0 / 100.0;
}

double PlutoniumRodsController::CostForNewRod() const {
  // With the default base of 5, the first four rods cost 5, 11, 25 and 56 before research.
  const double price = std::nearbyint(std::pow(CreditCostPerRod, 1.0 + 0.5 * RodsOwned()));
  return price * static_cast<double>(
                     Calculators::ResearchReduceRodCostCalculator::CurrentResearchMultiplier());
}

bool PlutoniumRodsController::BuyRod() {
  // The payment must succeed before the rod is added, and the price is worked out from the count
  // before the purchase.
  if (!Round::CreditsController::TakeCredits(CostForNewRod())) return false;
  SaveGameController::AddToRods(1);
  BoardService().SubmitRodsScore(1);
  return true;
}

void PlutoniumRodsController::SellRods() {
  SaveGameController::ZeroPlutoniumRods();
  // Pending electricity has to be banked before it is zeroed, or the sale would lose it.
  SaveGameController::AddElectricity(SaveGameController::GetPendingElectricity());
  SaveGameController::ZeroPendingElectricity();
  // The answer may come after this controller and its scene are gone: it touches only
  // the service that made the call and the feature's event hub.
  const std::shared_ptr<IRodsBoardService> service = Ports::Current().rodsBoard;
  // A weak reference lets the service go away while a call is open; the entry removal is then
  // skipped, but RodsSold is still raised. When not signed in, the callback runs before SellRods
  // returns, so the save must already be updated here.
  const std::weak_ptr<IRodsBoardService> caller = service;
  service->ExecuteBoolFunction(deleteRodFunction, [caller](IRodsBoardService::CallResult result) {
    if (result.succeeded) {
      if (const auto board = caller.lock()) board->RemoveOwnRodsEntry();
    } else {
      Platform::Debug::LogException(result.error.empty() ? IRodsBoardService::kNotConnected
                                                         : result.error);
    }
    PlutoniumRodsEventsController::RodsSold.Raise();
  });
}

bool PlutoniumRodsController::CanSpendElectricity(double amount) const {
  return Calculators::IsSpendableAmount(amount) && amount <= SaveGameController::GetElectricity();
}

bool PlutoniumRodsController::TakeElectricity(double amount) {
  if (!CanSpendElectricity(amount)) return false;
  SaveGameController::SpendElectricity(amount);
  PlutoniumRodsEventsController::ElectricityChanged.Raise();
  return true;
}

}  // namespace Round
