#pragma once

#include <cstdint>

#include "platform/engine/MulticastEvent.h"

namespace Round {

class PlutoniumRodsController;
class RoundController;

// Everything the round's static classes keep between calls, in one place. The
// classes reach their part through their own static members, which name the fields
// here (`MoneyController::CurrentMoney` is `roundState.money.CurrentMoney`).
// `ResetRoundState` puts all of it back as at process start; the round's own resets
// (`MoneyController::Reset` at a round's end, ...) stay as they are.
struct RoundState {
  struct Money {
    double CurrentMoney = 0;
    double CurrentMoneyIncreaseRate = 0;
    double MoneyEarnedLastRound = 0;
  };
  struct Credits {
    double currentCreditsIncreaseRate = 0;
    double creditsEarnedThisRound = 0;
    double creditGrowthLastRound = 0;
  };
  struct Reactor {
    double CurrentTemperature = 0;
    double CurrentTempIncreaseRate = 0;
    bool meltdownRaised = false;
  };
  struct Radiation {
    // RadiationController::DefaultRadiationIncreaseRate
    double currentRadiation = static_cast<double>(0.01f);
    double currentRadiationIncreaseRate = 0;
  };
  struct Controllers {
    RoundController* round = nullptr;
    bool roundInProgress = false;
    PlutoniumRodsController* rods = nullptr;
  };
  struct RodsEvents {
    Platform::MulticastEvent<> RodsSold;
    Platform::MulticastEvent<> ElectricityChanged;
  };
  // The calculators' numbers every worker reads, shared within one step pass
  // (PersonnelPrefab.cpp).
  struct WorkerNumbers {
    float speed = 0.0f;  // without a boost
    float regenPerUpdate = 0.0f;
    float health = 0.0f;
    float armor = 0.0f;
  };
  struct WorkerNumbersCache {
    WorkerNumbers numbers;
    std::int64_t frame = -1;
    std::uint64_t levelChanges = 0;
  };

  Money money;
  Credits credits;
  Reactor reactor;
  Radiation radiation;
  Controllers controllers;
  RodsEvents rodsEvents;
  WorkerNumbersCache workerNumbers;
};

extern RoundState roundState;

// Back to the process-start state: wallets and rates at their defaults, no scene
// controllers, no round in progress, no event handlers, no shared worker numbers.
void ResetRoundState();

}  // namespace Round
