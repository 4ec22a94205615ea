#pragma once

#include <memory>
#include <string>

#include "round/RoundState.h"

namespace Round {

class IRodsBoardService;

// The scene's plutonium rods controller: rods bought with credits and sold all at
// once, the pending electricity they build up during rounds, the banked-electricity
// wallet and the growth bonuses the round reads. Rods and electricity live in the
// save; all arithmetic is in double.
class PlutoniumRodsController {
 public:
  // The scene's controller, set when it wakes and cleared when it is destroyed.
  static inline PlutoniumRodsController*& Instance = roundState.controllers.rods;

  // Content settings of the scene object.
  double HeatPerRod = 1.0;
  double MoneyPerRod = 0.5;
  double CreditCostPerRod = 5.0;
  std::string deleteRodFunction = "DeleteRodScore";

  PlutoniumRodsController() = default;
  PlutoniumRodsController(const PlutoniumRodsController&) = delete;
  PlutoniumRodsController& operator=(const PlutoniumRodsController&) = delete;
  ~PlutoniumRodsController();

  // Registers this controller as Instance.
  void Awake();
  // Clears Instance when it is this controller.
  void OnDestroy();

  // Where rod scores and the sale's cloud call go: the round's port rodsBoard (its
  // stand-in a NotSignedInRodsBoardService).
  static IRodsBoardService& BoardService();

  double RodsOwned() const;
  double PendingElectricityOwned() const;
  double CurrentElectricityOwned() const;

  // Pending electricity the rods make per second: (1.01^rods - 1) x the electricity
  // research factor.
  double ElectricityEarnedPerSecond() const;
  // Production over `seconds` of round time (the round controller, every round frame).
  void UpdateRods(float seconds);

  // Growth bonuses: each growth is multiplied by 1 + its bonus.
  double RodHeatBonus() const;
  double RodMoneyBonus() const;
  // Every 25 banked electricity adds 1 % to the credit growth.
  double ElectricCreditBonus() const;

  // The credit price of the next rod: CreditCostPerRod^(1 + rods / 2), rounded half to
  // even, then times the rod-cost research factor (so it may have a fraction).
  double CostForNewRod() const;
  // Takes the price from the credits (CreditsChanged), adds a rod and submits a score of
  // 1 without waiting. False, changing nothing, when the credits are short.
  bool BuyRod();
  // Sells every rod: rods to 0, the pending electricity added to the banked, then the
  // cloud call that clears the player's rods score. When it answers, the player's entry
  // leaves the local board; a failure is logged as an error of the call. RodsSold is
  // raised once the call has ended either way, so screens show the sale.
  void SellRods();

  // True when TakeElectricity(amount) would succeed.
  bool CanSpendElectricity(double amount) const;
  // Spends banked electricity when the amount is finite, not negative and covered, then
  // raises ElectricityChanged; otherwise returns false and changes nothing.
  bool TakeElectricity(double amount);

  double GetHeatPerRod() const { return HeatPerRod; }
  double GetMoneyPerRod() const { return MoneyPerRod; }
};

}  // namespace Round
