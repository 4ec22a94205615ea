/*
 * Passes each payment to the holder of that currency and returns whether it was taken.
 */
#include "round/RoundUpgradeWallets.h"

#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/PlutoniumRodsController.h"

namespace Round {

bool RoundUpgradeWallets::TakeMoney(double amount) { return MoneyController::TakeMoney(amount); }

bool RoundUpgradeWallets::TakeCredits(double amount) {
  return CreditsController::TakeCredits(amount);
}

bool RoundUpgradeWallets::TakeElectricity(double amount) {
  auto* rods = Round::PlutoniumRodsController::Instance;
  // The null test comes first, so the payment is tried only with a controller.
  return rods != nullptr && rods->TakeElectricity(amount);
}

}  // namespace Round
