/*
 * Grows the round's cash with a rate that itself rises on each update, and guards spending. The
 * values live in the shared round state, so Reset must run before a new round can start from zero.
 */
#include "round/MoneyController.h"

#include "calculators/FloatMath.h"
#include "calculators/UpgradeLines.h"
#include "round/PlutoniumRodsController.h"
#include "round/TierController.h"

namespace Round {

float MoneyController::MoneyIncreasePerSecond() {
  return DefaultMoneyIncreasePerSecond * Calculators::IncreaseMoneyGrowthCalculator::TotalGrowth();
}

void MoneyController::UpdateMoney(float deltaTime) {
  const float growth =
      DefaultMoneyIncreasePerSecond * Calculators::IncreaseMoneyGrowthCalculator::TotalGrowth();
  const auto* rods = Round::PlutoniumRodsController::Instance;
  const double rodBonus = rods != nullptr ? rods->RodMoneyBonus() : 0.0;
  // This step ignores deltaTime, so the number of calls matters. With growth and tier bonus 1 and
  // no rods it is 0.0011; 2 rods at 0.5 each double it to 0.0022.
  CurrentMoneyIncreaseRate += static_cast<double>(DefaultMoneyIncreaseRate) *
                              static_cast<double>(growth) * TierController::TierMoneyBonus() *
                              (1.0 + rodBonus);
  const double grown = CurrentMoneyIncreaseRate * static_cast<double>(deltaTime);
  CurrentMoney += grown;
  MoneyEarnedLastRound += grown;
}

bool MoneyController::CanAffordUpgrade(double amount) {
  return Calculators::IsSpendableAmount(amount) && amount <= CurrentMoney;
}

bool MoneyController::TakeMoney(double amount) {
  // An amount equal to the cash passes and leaves 0.
  if (!CanAffordUpgrade(amount)) return false;
  CurrentMoney -= amount;
  return true;
}

void MoneyController::Reset() {
  CurrentMoney = 0;
  MoneyEarnedLastRound = 0;
  CurrentMoneyIncreaseRate = 0;
}

}  // namespace Round
