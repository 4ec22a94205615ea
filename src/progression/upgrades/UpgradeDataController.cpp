/*
 * Turns an upgrade type into its table row and answers from that row what the line is called, what
 * it gives, what it costs and whether it can be bought. The lookups go through Find, and a null
 * row ends the call with a neutral result before a calculator is asked. Prices and purchases come
 * in two parallel sets, one for cash and one for credits, which share the same effect text. The
 * class keeps no state, so labels written here stay as they are until a caller asks again after a
 * purchase.
 */
#include "progression/upgrades/UpgradeDataController.h"

#include <array>
#include <string>

#include "calculators/UpgradeLines.h"
#include "core/text/GameTextController.h"
#include "core/text/NumberCache.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace Progression {
namespace {

using Calculators::UpgradeType;
using Core::NumberCache;
using Round::CreditsController;
using Round::MoneyController;

using Calculators::UpgradeEffectKind;

// Formats the line's present value by the row's effect kind. Plain numbers go through the number
// cache as a float, the other three kinds take the same value widened to double. There is no
// default case, so a kind outside these four leaves the label's old text.
void WriteEffect(const Calculators::UpgradeLineRow& row, Platform::Label& label) {
  const float effect = Calculators::UpgradeValueOf(row);
  const double value = static_cast<double>(effect);
  switch (row.effectKind) {
    case UpgradeEffectKind::Number:
      label.SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(effect));
      break;
    case UpgradeEffectKind::PerSecond:
      label.SetText(Core::GameTextController::GetSecAmount(value));
      break;
    case UpgradeEffectKind::Percent:
      label.SetText(Core::GameTextController::GetPercentChance(value));
      break;
    case UpgradeEffectKind::Multiple:
      label.SetText(Core::GameTextController::GetMultipleAmount(value));
      break;
  }
}

// The line's row, or null outside the enumeration.
const Calculators::UpgradeLineRow* Find(UpgradeType upgradeType) {
  return Calculators::FindUpgradeLineRow(upgradeType);
}

}  // namespace

std::string_view UpgradeDataController::GetNameImage(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  return row ? row->name : std::string_view{};
}

bool UpgradeDataController::IsMaxLevel(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  // An unknown type counts as capped, so a caller that tests the cap first does not go on to offer
  // a purchase.
  return row ? Calculators::UpgradeIsMaxLevel(*row) : true;
}

void UpgradeDataController::SetupCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                               Platform::Label* effect) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  if (!row) return;
  if (effect) WriteEffect(*row, *effect);
  if (cost)
    cost->SetText(Core::GameTextController::GetCashCost(Calculators::UpgradeCashPriceOf(*row)));
}

void UpgradeDataController::SetupCreditCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                                     Platform::Label* effect) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  if (!row) return;
  if (effect) WriteEffect(*row, *effect);
  if (cost)
    cost->SetText(Core::GameTextController::GetCreditCost(Calculators::UpgradeCreditPriceOf(*row)));
}

bool UpgradeDataController::CanBuyNextLevel(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  // The row is tested first because the price call dereferences it.
  return row && MoneyController::CanAffordUpgrade(Calculators::UpgradeCashPriceOf(*row));
}

bool UpgradeDataController::CanBuyCreditNextLevel(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  return row && CreditsController::CanAffordCreditsCost(Calculators::UpgradeCreditPriceOf(*row));
}

bool UpgradeDataController::BuyNextLevel(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  // Cap and wallet are checked inside the calculator's call, so the caller needs no
  // CanBuyNextLevel beforehand.
  return row && Calculators::BuyUpgradeCashLevel(*row);
}

bool UpgradeDataController::BuyCreditNextLevel(UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Find(upgradeType);
  return row && Calculators::BuyUpgradeCreditLevel(*row);
}

void UpgradeDataController::ShowFinished(Platform::Button* buyButton,
                                         Platform::GameObject* canBuyAlert, Platform::Label* cost) {
  if (buyButton) buyButton->SetInteractable(false);
  if (canBuyAlert) canBuyAlert->SetActive(false);
  // SetupCostAndEffect does not test the cap and would write a price over this text, so a caller
  // has to pick one of the two by IsMaxLevel.
  if (cost) cost->SetText(Core::GameTextController::finished);
}

}  // namespace Progression
