#pragma once

#include "round/RoundState.h"

namespace Round {

// The reactor's heat, its growth and the meltdown test that ends a round.
class ReactorController {
 public:
  static constexpr double DefaultTemperatureIncreasePerSecond = 0.015;
  static constexpr double DefaultTemperatureIncreaseRate = 0.03;

  static inline double& CurrentTemperature = roundState.reactor.CurrentTemperature;
  // The heat rate before the heat reduction; grows by a fixed step on every update.
  static inline double& CurrentTempIncreaseRate = roundState.reactor.CurrentTempIncreaseRate;

  // One growth step: the rate grows by its step, then the heat by TemperatureIncrease x
  // deltaTime (twice while the heat is below 0). Heat above the maximum is set to the
  // maximum, and the first time this happens after a Reset, ReactorDead is raised (its
  // handlers run inside this call).
  static void UpdateReactor(float deltaTime);
  // A worker's delivery. No lower bound.
  static void TakeFromTemperature(double amount);
  // The heat power-up: heat -= |heat x 0.5|.
  static void HeatGemPowerup();

  static double Temperature() { return CurrentTemperature; }
  // The two growth defaults.
  static double TemperatureIncreaseRate() { return DefaultTemperatureIncreaseRate; }
  static double TemperatureIncreasePerSecond() { return DefaultTemperatureIncreasePerSecond; }
  // Heat per second of game time: the rate x 0.97^(heat reduction).
  static double TemperatureIncrease();
  static float MaxTemperature();
  static bool ReactorAlive();
  // Heat / maximum heat, for the reactor picture.
  static double PercentHealthLost();

  // Round's end: heat and rate back to 0, the reactor alive again.
  static void Reset();

 private:
  static inline bool& meltdownRaised = roundState.reactor.meltdownRaised;
};

}  // namespace Round
