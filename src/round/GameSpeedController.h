#pragma once

#include "calculators/GameSpeedCalculator.h"

namespace Round {

// The saved game-speed factor (SpeedUpTime) and the round's time step.
class GameSpeedController {
 public:
  // Base of the maximum game-speed factor.
  static constexpr float _baseTimeSpeedUp = Calculators::GameSpeedCalculator::BaseTimeSpeedUp;
  // Step of a speed decrease.
  static constexpr float speedUpIncrements = 0.1f;
  static constexpr float MinGameSpeed = 1.0f;

  // The round's time step: the scaled frame time x SpeedUpTime.
  static float GetCurrentTimeSpeed();
  static float CurrentGameSpeed();
  // The saved factor, as CurrentGameSpeed.
  static float GetTimeSpeed() { return CurrentGameSpeed(); }
  // Nothing happens to the game speed at a round's end.
  static void EndRound() {}
  // 1.5 + 0.1 x the time-speed research level.
  static float MaxGameSpeed();
  // Jumps to the maximum.
  static void IncreaseGameSpeed();
  // One step of 0.1 down; 1 once the next step would fall below 1.
  static void DecreaseGameSpeed();
  static bool CanSetSpeed(float speed);
};

}  // namespace Round
