#pragma once

#include <string_view>

#include "round/RoundState.h"

namespace Round {

// The radiation of the work areas (damage per second of game time inside a radiation
// area) and its growth.
class RadiationController {
 public:
  // Tag of the scene's radiation trigger areas.
  static constexpr std::string_view RadiationTag = "Radiation";
  // Also the radiation a round starts from.
  static constexpr double DefaultRadiationIncreaseRate = static_cast<double>(0.01f);
  static constexpr double DefaultRadiationIncreasePerSecond = static_cast<double>(0.0015f);

  static inline double& currentRadiation = roundState.radiation.currentRadiation;
  // The radiation rate before the radiation reduction; grows by a fixed step on every
  // update call.
  static inline double& currentRadiationIncreaseRate =
      roundState.radiation.currentRadiationIncreaseRate;

  // One growth step: the rate grows by its step, then the radiation by
  // RadiationIncrease x deltaTime.
  static void UpdateRadiation(float deltaTime);

  static double Radiation() { return currentRadiation; }
  // The two growth defaults.
  static double RadiationIncreaseRate() { return DefaultRadiationIncreaseRate; }
  static double RadiationIncreasePerSecond() { return DefaultRadiationIncreasePerSecond; }
  // Radiation growth per second of game time: the rate x 0.97^(radiation reduction).
  static double RadiationIncrease();

  // Round's end: radiation back to its start value, rate 0.
  static void Reset();
};

}  // namespace Round
