/*
 * Keeps the player's speed factor in the save and moves it between 1 and a maximum set by
 * research. The round's time step comes from the calculator, not from here.
 */
#include "round/GameSpeedController.h"

#include "calculators/research/ResearchLines.h"
#include "core/save/SaveGameController.h"

namespace Round {

using Core::SaveGameController;

float GameSpeedController::GetCurrentTimeSpeed() {
  return Calculators::GameSpeedCalculator::TimeStep();
}

float GameSpeedController::CurrentGameSpeed() { return SaveGameController::GetSpeedUpTime(); }

float GameSpeedController::MaxGameSpeed() {
  return Calculators::ResearchIncreaseTimeSpeedCalculator::CurrentResearchMultiplier();
}

void GameSpeedController::IncreaseGameSpeed() {
  SaveGameController::SetSpeedUpTime(MaxGameSpeed());
}

// The step is tested before it is saved: 1.5 becomes 1.4, while 1.05 would give 0.95, so 1 is
// stored.
void GameSpeedController::DecreaseGameSpeed() {
  const float speed = SaveGameController::GetSpeedUpTime() - speedUpIncrements;
  SaveGameController::SetSpeedUpTime(CanSetSpeed(speed) ? speed : MinGameSpeed);
}

bool GameSpeedController::CanSetSpeed(float speed) {
  return speed <= MaxGameSpeed() && speed >= MinGameSpeed;
}

}  // namespace Round
