#include "round/RoundUpgradeWallets.h"

#include "progression/PlutoniumRodsController.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace Round {

bool RoundUpgradeWallets::TakeMoney(double amount) { return MoneyController::TakeMoney(amount); }

bool RoundUpgradeWallets::TakeCredits(double amount) {
  return CreditsController::TakeCredits(amount);
}

bool RoundUpgradeWallets::TakeElectricity(double amount) {
  auto* rods = Progression::PlutoniumRodsController::Instance;
  return rods != nullptr && rods->TakeElectricity(amount);
}

}  // namespace Round
