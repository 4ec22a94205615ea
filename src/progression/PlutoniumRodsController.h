#pragma once

#include <string>

namespace Assets::Scripts::Controllers::PlutoniumRods {

// The scene's plutonium rods controller: the banked-electricity wallet and the growth
// bonuses the round reads. Rods and electricity live in the save.
class PlutoniumRodsController {
 public:
  // The scene's controller, set when it wakes and cleared when it is destroyed.
  static PlutoniumRodsController* Instance;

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

  double RodsOwned() const;
  double PendingElectricityOwned() const;
  double CurrentElectricityOwned() const;

  // Pending electricity the rods make per second: (1.01^rods - 1) x the electricity
  // research factor.
  double ElectricyEarnedPerSecond() const;
  // Production over `seconds` of round time (the round controller, every round frame).
  void UpdateRods(float seconds);

  // Growth bonuses: each growth is multiplied by 1 + its bonus.
  double RodHeatBonus() const;
  double RodMoneyBonus() const;
  // Every 25 banked electricity adds 1 % to the credit growth.
  double ElectricCreditBonus() const;

  // True when TakeElectricity(amount) would succeed.
  bool CanSpendElectricity(double amount) const;
  // Spends banked electricity when the amount is finite, not negative and covered, then
  // raises ElectricityChanged; otherwise returns false and changes nothing.
  bool TakeElectricity(double amount);

  double GetHeatPerRod() const { return HeatPerRod; }
  double GetMoneyPerRod() const { return MoneyPerRod; }
};

}  // namespace Assets::Scripts::Controllers::PlutoniumRods
