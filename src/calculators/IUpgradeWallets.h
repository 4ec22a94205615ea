#pragma once

namespace Calculators {

// The wallets that upgrade and research buys pay from: the round's cash, the saved
// credits and the electricity of the scene's rods. Each Take spends the amount when
// the wallet holds it, as that wallet's own Take does (events included), and says
// whether it did. The round owns the real wallets (RoundUpgradeWallets); the app
// wires them in.
class IUpgradeWallets {
 public:
  virtual ~IUpgradeWallets() = default;
  virtual bool TakeMoney(double amount) = 0;
  virtual bool TakeCredits(double amount) = 0;
  virtual bool TakeElectricity(double amount) = 0;
};

// Refuses every payment: the wallets before the app wires the real ones.
class NoUpgradeWallets final : public IUpgradeWallets {
 public:
  bool TakeMoney(double) override { return false; }
  bool TakeCredits(double) override { return false; }
  bool TakeElectricity(double) override { return false; }
};

}  // namespace Calculators
