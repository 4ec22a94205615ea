#pragma once

#include "round/RoundState.h"

namespace Round {

// The round's cash wallet and its growth. Cash exists only during a round; only the
// round's end resets it.
class MoneyController {
 public:
  static constexpr float DefaultMoneyIncreasePerSecond = 0.25f;
  static constexpr float DefaultMoneyIncreaseRate = 0.0011f;

  static inline double& CurrentMoney = roundState.money.CurrentMoney;
  // Cash per second of game time; grows by a fixed step on every update call.
  static inline double& CurrentMoneyIncreaseRate = roundState.money.CurrentMoneyIncreaseRate;
  // All cash grown in the current round (spending does not lower it): the round's cash
  // score, read at the round's end before the reset.
  static inline double& MoneyEarnedLastRound = roundState.money.MoneyEarnedLastRound;

  // One growth step: the rate grows by its step, then the cash by rate x deltaTime.
  static void UpdateMoney(float deltaTime);

  static double Money() { return CurrentMoney; }
  static double MoneyIncrease() { return CurrentMoneyIncreaseRate; }
  static float MoneyIncreaseRate() { return DefaultMoneyIncreaseRate; }
  // The per-second default x the money growth factor.
  static float MoneyIncreasePerSecond();
  // True when TakeMoney(amount) would succeed.
  static bool CanAffordUpgrade(double amount);
  // Takes the amount when it is finite, not negative and covered by the cash; otherwise
  // returns false and changes nothing.
  static bool TakeMoney(double amount);
  static double GetMoneyEarnedLastRound() { return MoneyEarnedLastRound; }

  // Round's end: cash, earned cash and rate back to 0.
  static void Reset();
};

}  // namespace Round
