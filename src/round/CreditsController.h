#pragma once

#include "round/RoundState.h"

namespace Round {

// The credit wallet (the balance lives in the save) and the round's credit growth.
class CreditsController {
 public:
  static constexpr float DefaultCreditsIncreaseRate = 0.02f;
  static constexpr float DefaultCreditsIncreasePerSecond = 0.001606f;

  // Credits per second of game time; grows by a fixed step on every update call.
  static inline double& currentCreditsIncreaseRate = roundState.credits.currentCreditsIncreaseRate;
  // Credits grown in the current round.
  static inline double& creditsEarnedThisRound = roundState.credits.creditsEarnedThisRound;
  // Credits grown in the last finished round.
  static inline double& creditGrowthLastRound = roundState.credits.creditGrowthLastRound;

  // One growth step: the rate grows by its step, then the saved credits and this
  // round's counter by rate x deltaTime. Raises no event.
  static void UpdateCredits(float deltaTime);

  static double CurrentCredits();
  static double CurrentCreditsIncreaseRate() { return currentCreditsIncreaseRate; }
  static float CreditsIncreaseRate() { return DefaultCreditsIncreaseRate; }
  // The per-second default x the credit growth factor.
  static float CreditsIncreasePerSecond();
  // True when TakeCredits(cost) would succeed.
  static bool CanAffordCreditsCost(double cost);
  // Spends the amount when it is finite, not negative and covered by the saved credits,
  // then raises CreditsChanged; otherwise returns false, changes nothing, raises nothing.
  static bool TakeCredits(double amount);
  // Adds to the saved credits and raises CreditsChanged.
  static void AddCredits(double amount);
  static double CreditsEarnedThisRound() { return creditsEarnedThisRound; }
  static double GetCreditsEarnedLastRound() { return creditGrowthLastRound; }

  // Round's end: this round's credits become the last round's, then this round's
  // counter and the rate go back to 0.
  static void Reset();
};

}  // namespace Round
