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

template <float (*Effect)(), UpgradeEffectKind Kind>
void WriteEffect(Platform::Label& label) {
  const float effect = Effect();
  const double value = static_cast<double>(effect);
  switch (Kind) {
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

// Indexed by UpgradeType (the list is in its order).
constexpr auto kRoutes = Calculators::UpgradeLines::Map([]<class Entry>() {
  using Line = typename Entry::Line;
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
  const auto index = static_cast<std::int64_t>(upgradeType);
  if (index < 0 || index >= static_cast<std::int64_t>(kRoutes.size())) return nullptr;
  return &kRoutes[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view UpgradeDataController::GetNameImage(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route ? route->name : std::string_view{};
}

bool UpgradeDataController::IsMaxLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route ? route->isMaxLevel() : true;
}

void UpgradeDataController::SetupCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                               Platform::Label* effect) {
  const Route* route = Find(upgradeType);
  if (!route) return;
  if (effect) route->writeEffect(*effect);
  if (cost) cost->SetText(Core::GameTextController::GetCashCost(route->costForNextLevel()));
}

void UpgradeDataController::SetupCreditCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                                     Platform::Label* effect) {
  const Route* route = Find(upgradeType);
  if (!route) return;
  if (effect) route->writeEffect(*effect);
  if (cost) cost->SetText(Core::GameTextController::GetCreditCost(route->creditCostForNextLevel()));
}

bool UpgradeDataController::CanBuyNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && MoneyController::CanAffordUpgrade(route->costForNextLevel());
}

bool UpgradeDataController::CanBuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && CreditsController::CanAffordCreditsCost(route->creditCostForNextLevel());
}

bool UpgradeDataController::BuyNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && route->buyNextLevel();
}

bool UpgradeDataController::BuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && route->buyCreditNextLevel();
}

void UpgradeDataController::ShowFinished(Platform::Button* buyButton,
                                         Platform::GameObject* canBuyAlert, Platform::Label* cost) {
  if (buyButton) buyButton->SetInteractable(false);
  if (canBuyAlert) canBuyAlert->SetActive(false);
  if (cost) cost->SetText(Core::GameTextController::finished);
}

}  // namespace Progression
