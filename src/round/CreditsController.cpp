/*
 * Earns credits during a round and guards spending from the saved wallet. UpdateCredits raises a
 * running rate, pays out rate times elapsed time, and books that amount both in the round's total
 * and in the wallet. Reset clears the round's figures but leaves the wallet alone.
 */
#include "round/CreditsController.h"

#include "calculators/FloatMath.h"
#include "calculators/UpgradeLines.h"
#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "core/utilities/FiniteSum.h"
#include "round/PlutoniumRodsController.h"
#include "round/TierController.h"

namespace Round {

using Core::EventsController;
using Core::FiniteSum;
using Core::SaveGameController;

float CreditsController::CreditsIncreasePerSecond() {
  return DefaultCreditsIncreasePerSecond *
         Calculators::IncreaseCreditGrowthCalculator::TotalGrowth();
}

void CreditsController::UpdateCredits(float deltaTime) {
  const float growth =
      DefaultCreditsIncreasePerSecond * Calculators::IncreaseCreditGrowthCalculator::TotalGrowth();
  const auto* rods = Round::PlutoniumRodsController::Instance;
  // Without a rods controller the bonus is 0 and its factor 1; a bonus of 0.25 gives a factor of
  // 1.25.
  const double electricBonus = rods != nullptr ? rods->ElectricCreditBonus() : 0.0;
  // The growing rate and the round's sum stay finite at extreme levels, like the wallet.
  currentCreditsIncreaseRate =
      FiniteSum(currentCreditsIncreaseRate,
                static_cast<double>(DefaultCreditsIncreaseRate) * static_cast<double>(growth) *
                    TierController::TierCreditBonus() * (1.0 + electricBonus));
  // Uses the rate just raised: a rate of 2 over 0.5 seconds pays 1 credit.
  const double grown = FiniteSum(0, currentCreditsIncreaseRate * static_cast<double>(deltaTime));
  creditsEarnedThisRound = FiniteSum(creditsEarnedThisRound, grown);
  // Goes straight to the save, so this steady trickle fires no change event, unlike AddCredits
  // below.
  SaveGameController::AddCredits(grown);
}

double CreditsController::CurrentCredits() { return SaveGameController::GetCredits(); }

bool CreditsController::CanAffordCreditsCost(double cost) {
  // A cost equal to the balance is affordable.
  return Calculators::IsSpendableAmount(cost) && cost <= SaveGameController::GetCredits();
}

bool CreditsController::TakeCredits(double amount) {
  if (!CanAffordCreditsCost(amount)) return false;
  SaveGameController::SpendCredits(amount);
  // Fired after the spending, so listeners read the new balance.
  EventsController::FireCreditsChanged();
  return true;
}

void CreditsController::AddCredits(double amount) {
  SaveGameController::AddCredits(amount);
  EventsController::FireCreditsChanged();
}

void CreditsController::Reset() {
  // The total has to be copied before the next line clears it.
  creditGrowthLastRound = creditsEarnedThisRound;
  creditsEarnedThisRound = 0;
  currentCreditsIncreaseRate = 0;
}

}  // namespace Round
