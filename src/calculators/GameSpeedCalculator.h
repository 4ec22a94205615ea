#pragma once

#include "core/save/SaveGameController.h"
#include "platform/engine/Time.h"

namespace Calculators {

// The game-speed values that the calculators read: the base of the maximum game-speed
// factor and the round's time step. GameSpeedController hands the same values to the
// round.
class GameSpeedCalculator {
 public:
  // Base of the maximum game-speed factor.
  static constexpr float BaseTimeSpeedUp = 1.5f;

  // The round's time step: the scaled frame time x the saved game-speed factor.
  static float TimeStep() {
    return Platform::Time::deltaTime() * Core::SaveGameController::GetSpeedUpTime();
  }
};

}  // namespace Calculators
