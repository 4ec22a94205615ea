/*
 * Turns an UpgradeType into calls on that line's calculator through a constant table of function
 * pointers. The table is generated from the UpgradeLines list; the methods that take an upgrade
 * type fetch their row with Find, deal with a null result and then call through the row. No price
 * or level is stored here, so a label keeps the text of the moment it was written until a Setup
 * method runs again.
 */
#include "progression/upgrades/_UpgradeDataController.h"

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

namespace Assets::Scripts::Controllers::StaticControllers {
namespace {

namespace Calc = RoundControllers::Calculators;
using Enums::UpgradeType;
using QuorvaneStudioBoilerPlate::Scripts::GenericFunctions::NumberCache;
using RoundControllers::CreditsController;
using RoundControllers::MoneyController;

using Calc::UpgradeEffectKind;

// One line's operations.
struct Route {
  std::string_view name;
  bool (*isMaxLevel)();
  void (*writeEffect)(Platform::Label& label);
  double (*costForNextLevel)();
  double (*creditCostForNextLevel)();
  bool (*buyNextLevel)();
  bool (*buyCreditNextLevel)();
};

// The effect getter and its kind are template arguments, so each instantiation is a plain function
// without state, whose address fits Route::writeEffect.
template <float (*Effect)(), UpgradeEffectKind Kind>
void WriteEffect(Platform::Label& label) {
  const float effect = Effect();
  // Widening keeps the float's rounding: an effect of 0.1f reaches the text functions as about
  // 0.10000000149.
  const double value = static_cast<double>(effect);
  // There is no default case, so a kind added to the enumeration without a case here would leave
  // the label with its old text.
  switch (Kind) {
    case UpgradeEffectKind::Number:
      label.SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(effect));
      break;
    case UpgradeEffectKind::PerSecond:
      label.SetText(GameTextController::GetSecAmount(value));
      break;
    case UpgradeEffectKind::Percent:
      label.SetText(GameTextController::GetPercentChance(value));
      break;
    case UpgradeEffectKind::Multiple:
      label.SetText(GameTextController::GetMultipleAmount(value));
      break;
  }
}

// Indexed by UpgradeType (the list is in its order).
constexpr auto kRoutes = Calc::UpgradeLines::Map([]<class Entry>() {
  using Line = typename Entry::Line;
  // The initialisers must follow the order of Route's fields. The two price functions share a
  // signature, as do the two purchase functions, so a swap would still compile and mix cash with
  // credits.
  return Route{Line::Name,
               &Line::IsMaxLevel,
               &WriteEffect<Entry::Effect, Entry::effectKind>,
               &Line::CostForNextLevel,
               &Line::CreditCostForNextLevel,
               &Line::BuyNextLevel,
               &Line::BuyCreditNextLevel};
});

// The line's route, or null outside the enumeration.
const Route* Find(UpgradeType upgradeType) {
  // The upper bound is the table's own size, so a line added to the list is accepted without a
  // change here.
  const auto index = static_cast<std::int64_t>(upgradeType);
  if (index < 0 || index >= static_cast<std::int64_t>(kRoutes.size())) return nullptr;
  return &kRoutes[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view _UpgradeDataController::GetNameImage(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route ? route->name : std::string_view{};
}

bool _UpgradeDataController::IsMaxLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  // An unknown line counts as finished, so a caller that tests the cap first offers no purchase
  // for it.
  return route ? route->isMaxLevel() : true;
}

void _UpgradeDataController::SetupCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                                Platform::Label* effect) {
  const Route* route = Find(upgradeType);
  if (!route) return;
  if (effect) route->writeEffect(*effect);
  // The cap is not tested: the price is asked for even at the top level, so the caller chooses
  // between this and ShowFinished by calling IsMaxLevel.
  if (cost) cost->SetText(GameTextController::GetCashCost(route->costForNextLevel()));
}

void _UpgradeDataController::SetupCreditCostAndEffect(UpgradeType upgradeType,
                                                      Platform::Label* cost,
                                                      Platform::Label* effect) {
  const Route* route = Find(upgradeType);
  if (!route) return;
  if (effect) route->writeEffect(*effect);
  if (cost) cost->SetText(GameTextController::GetCreditCost(route->creditCostForNextLevel()));
}

bool _UpgradeDataController::CanBuyNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  // The null test must stay on the left, since the price is read through the route. The answer
  // holds for this moment only and reserves no cash.
  return route && MoneyController::CanAffordUpgrade(route->costForNextLevel());
}

bool _UpgradeDataController::CanBuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && CreditsController::CanAffordCreditsCost(route->creditCostForNextLevel());
}

bool _UpgradeDataController::BuyNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  // The result is the calculator's own and does not build on CanBuyNextLevel, so a caller has to
  // check it even after that returned true.
  return route && route->buyNextLevel();
}

bool _UpgradeDataController::BuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && route->buyCreditNextLevel();
}

void _UpgradeDataController::ShowFinished(Platform::Button* buyButton,
                                          Platform::GameObject* canBuyAlert,
                                          Platform::Label* cost) {
  // The Setup methods rewrite the price text but touch neither the button nor the marker, so
  // widgets reused for a line below its cap need both set again by the caller.
  if (buyButton) buyButton->SetInteractable(false);
  if (canBuyAlert) canBuyAlert->SetActive(false);
  if (cost) cost->SetText(GameTextController::finished);
}

}  // namespace Assets::Scripts::Controllers::StaticControllers
