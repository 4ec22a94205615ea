#pragma once

#include "calculators/IUpgradeWallets.h"

namespace Round {

// The wallets the upgrade and research buys pay from: the round's cash
// (MoneyController), the saved credits (CreditsController) and the banked electricity
// of the scene's rods controller, which refuses every payment while there is none.
class RoundUpgradeWallets final : public Calculators::IUpgradeWallets {
 public:
  bool TakeMoney(double amount) override;
  bool TakeCredits(double amount) override;
  bool TakeElectricity(double amount) override;
};

}  // namespace Round
