#pragma once

#include <string_view>

#include "calculators/enums/UpgradeType.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Progression {

// Routes an upgrade line to its calculator: name, cap, effect and cost texts,
// affordability and buying one level with cash (this round) or credits (saved).
//
// A value outside UpgradeType is neutral everywhere: no name, counted as at its cap,
// never affordable, never bought, labels left as they are.
class UpgradeDataController {
 public:
  UpgradeDataController() = delete;

  // The line's display name; empty (no text) outside the enumeration.
  static std::string_view GetNameImage(Calculators::UpgradeType upgradeType);
  static bool IsMaxLevel(Calculators::UpgradeType upgradeType);
  // Writes the effect text into `effect`, then the cash price of the next level into
  // `cost`. Null labels are skipped.
  static void SetupCostAndEffect(Calculators::UpgradeType upgradeType, Platform::Label* cost,
                                 Platform::Label* effect);
  // The same with the credit price of the next level.
  static void SetupCreditCostAndEffect(Calculators::UpgradeType upgradeType, Platform::Label* cost,
                                       Platform::Label* effect);
  // The look of a line at its cap, on either kind of upgrade button: the buy button
  // off, the affordable marker hidden, "Finished!" in place of the price. Null
  // widgets are skipped.
  static void ShowFinished(Platform::Button* buyButton, Platform::GameObject* canBuyAlert,
                           Platform::Label* cost);
  // The price is covered by the round's cash / the saved credits. The cap is not tested.
  static bool CanBuyNextLevel(Calculators::UpgradeType upgradeType);
  static bool CanBuyCreditNextLevel(Calculators::UpgradeType upgradeType);
  // Buys one level; false (nothing changed) at the cap or when the wallet is short.
  static bool BuyNextLevel(Calculators::UpgradeType upgradeType);
  static bool BuyCreditNextLevel(Calculators::UpgradeType upgradeType);
};

}  // namespace Progression
