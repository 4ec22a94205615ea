/*
 * Sells the round's gem power-ups and clears their flags when asked. A buy finds the price, checks
 * that a round is running, takes the gems and only then applies the effect, so a refused buy
 * changes nothing.
 */
#include "round/RoundUpgrades.h"

#include "core/events/EventsController.h"
#include "core/gems/GemController.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"

namespace Round {

bool RoundUpgrades::BuyUpgrade(Round::RoundUpgradeType upgradeType) {
  using Core::EventsController;
  std::int32_t price = 0;
  switch (upgradeType) {
    case RoundUpgradeType::RegenUpgrade:
      price = RegenUpgradeCost;
      break;
    case RoundUpgradeType::CoolingUpgrade:
      price = CoolingUpgradeCost;
      break;
    case RoundUpgradeType::HeatUpgrade:
      price = HeatUpgradeCost;
      break;
    case RoundUpgradeType::Revive:
      price = ReviveUpgradeCost;
      break;
    default:
      return false;
  }
  // Bought after the round's end it would carry into the next round or revive the
  // workers outside any round.
  if (!RoundController::roundInProgress) return false;
  // The last test, because it is the one that spends: with 2 gems the heat power-up goes through
  // and the revive, at 3, is refused.
  if (!Core::GemController::TakeFromGems(price)) return false;
  // Needs no default: unknown types have already returned above.
  switch (upgradeType) {
    case RoundUpgradeType::RegenUpgrade:
      regenUgpradeEnabled = true;
      EventsController::FireGemPowerupPurchased();
      break;
    case RoundUpgradeType::CoolingUpgrade:
      coolingUgpradeEnabled = true;
      EventsController::FireGemPowerupPurchased();
      break;
    case RoundUpgradeType::HeatUpgrade:
      ReactorController::HeatGemPowerup();
      heatUgpradeEnabled = true;
      break;
    case RoundUpgradeType::Revive:
      // Set before the event, so its handlers already find the flag on.
      reviveUgpradeEnabled = true;
      EventsController::FireReviveEvent();
      break;
  }
  return true;
}

void RoundUpgrades::Reset() {
  regenUgpradeEnabled = false;
  coolingUgpradeEnabled = false;
  heatUgpradeEnabled = false;
  reviveUgpradeEnabled = false;
}

}  // namespace Round
