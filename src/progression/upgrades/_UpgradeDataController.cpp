#include "progression/upgrades/_UpgradeDataController.h"

#include <array>
#include <string>

#include "calculators/general/IncreaseCreditGrowthCalculator.h"
#include "calculators/general/IncreaseMoneyGrowthCalculator.h"
#include "calculators/personnel/MaxPersonnelCalculator.h"
#include "calculators/personnel/PersonnelArmorCalculator.h"
#include "calculators/personnel/PersonnelCoolingCalculator.h"
#include "calculators/personnel/PersonnelHealthCalculator.h"
#include "calculators/personnel/PersonnelHealthRegenCalculator.h"
#include "calculators/personnel/PersonnelSpeedCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingAmountCalculator.h"
#include "calculators/personnel/critical_cooling/CriticalCoolingChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeChanceCalculator.h"
#include "calculators/personnel/dodge/DodgeCoolDownCalculator.h"
#include "calculators/personnel/dodge/DodgeTimeCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostChanceCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostCoolDownCalculator.h"
#include "calculators/personnel/speed_boost/SpeedBoostTimeCalculator.h"
#include "calculators/reactor/ReactorHeatReductionCalculator.h"
#include "calculators/reactor/ReactorMaxHeatCalculator.h"
#include "calculators/reactor/ReactorRadReductionCalculator.h"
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

// How a line writes its effect value.
enum class EffectFormat { Number, PerSecond, Percent, Multiple };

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

template <float (*Effect)(), EffectFormat Format>
void WriteEffect(Platform::Label& label) {
  const float effect = Effect();
  const double value = static_cast<double>(effect);
  switch (Format) {
    case EffectFormat::Number:
      label.SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(effect));
      break;
    case EffectFormat::PerSecond:
      label.SetText(GameTextController::GetSecAmount(value));
      break;
    case EffectFormat::Percent:
      label.SetText(GameTextController::GetPercentChance(value));
      break;
    case EffectFormat::Multiple:
      label.SetText(GameTextController::GetMultipleAmount(value));
      break;
  }
}

template <class Line, float (*Effect)(), EffectFormat Format = EffectFormat::Number>
constexpr Route RouteOf() {
  return Route{Line::Name,
               &Line::IsMaxLevel,
               &WriteEffect<Effect, Format>,
               &Line::CostForNextLevel,
               &Line::CreditCostForNextLevel,
               &Line::BuyNextLevel,
               &Line::BuyCreditNextLevel};
}

using F = EffectFormat;
using Calc::General::IncreaseCreditGrowthCalculator;
using Calc::General::IncreaseMoneyGrowthCalculator;
using Calc::Personnel::MaxPersonnelCalculator;
using Calc::Personnel::PersonnelArmorCalculator;
using Calc::Personnel::PersonnelCoolingCalculator;
using Calc::Personnel::PersonnelHealthCalculator;
using Calc::Personnel::PersonnelHealthRegenCalculator;
using Calc::Personnel::PersonnelSpeedCalculator;
using Calc::Personnel::CriticalCooling::CriticalCoolingAmountCalculator;
using Calc::Personnel::CriticalCooling::CriticalCoolingChanceCalculator;
using Calc::Personnel::Dodge::DodgeChanceCalculator;
using Calc::Personnel::Dodge::DodgeCoolDownCalculator;
using Calc::Personnel::Dodge::DodgeTimeCalculator;
using Calc::Personnel::SpeedBoost::SpeedBoostChanceCalculator;
using Calc::Personnel::SpeedBoost::SpeedBoostCoolDownCalculator;
using Calc::Personnel::SpeedBoost::SpeedBoostTimeCalculator;
using Calc::Reactor::ReactorHeatReductionCalculator;
using Calc::Reactor::ReactorMaxHeatCalculator;
using Calc::Reactor::ReactorRadReductionCalculator;

// Indexed by UpgradeType.
constexpr std::array<Route, Enums::kUpgradeTypeCount> kRoutes = {
    RouteOf<MaxPersonnelCalculator, &MaxPersonnelCalculator::TotalPersonnel>(),
    RouteOf<PersonnelSpeedCalculator, &PersonnelSpeedCalculator::TotalSpeed>(),
    RouteOf<PersonnelCoolingCalculator, &PersonnelCoolingCalculator::TotalCooling>(),
    RouteOf<PersonnelHealthCalculator, &PersonnelHealthCalculator::TotalHealth>(),
    RouteOf<PersonnelHealthRegenCalculator, &PersonnelHealthRegenCalculator::TotalRegen,
            F::PerSecond>(),
    RouteOf<PersonnelArmorCalculator, &PersonnelArmorCalculator::TotalArmor>(),
    RouteOf<DodgeChanceCalculator, &DodgeChanceCalculator::DodgeDamagePercentChance, F::Percent>(),
    RouteOf<DodgeCoolDownCalculator, &DodgeCoolDownCalculator::DodgeCooldown>(),
    RouteOf<DodgeTimeCalculator, &DodgeTimeCalculator::DodgeTime>(),
    RouteOf<SpeedBoostChanceCalculator, &SpeedBoostChanceCalculator::SpeedBoostPercentChance,
            F::Percent>(),
    RouteOf<SpeedBoostCoolDownCalculator, &SpeedBoostCoolDownCalculator::SpeedCooldown>(),
    RouteOf<SpeedBoostTimeCalculator, &SpeedBoostTimeCalculator::SpeedTime>(),
    RouteOf<CriticalCoolingChanceCalculator,
            &CriticalCoolingChanceCalculator::CriticalDamagePercentChance, F::Percent>(),
    RouteOf<CriticalCoolingAmountCalculator, &CriticalCoolingAmountCalculator::CriticalAmount,
            F::Multiple>(),
    RouteOf<ReactorRadReductionCalculator, &ReactorRadReductionCalculator::TotalReduction>(),
    RouteOf<ReactorHeatReductionCalculator, &ReactorHeatReductionCalculator::TotalReduction>(),
    RouteOf<ReactorMaxHeatCalculator, &ReactorMaxHeatCalculator::MaxHeat>(),
    RouteOf<IncreaseMoneyGrowthCalculator, &IncreaseMoneyGrowthCalculator::TotalGrowth,
            F::Multiple>(),
    RouteOf<IncreaseCreditGrowthCalculator, &IncreaseCreditGrowthCalculator::TotalGrowth,
            F::Multiple>(),
};

// The line's route, or null outside the enumeration.
const Route* Find(UpgradeType upgradeType) {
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
  return route ? route->isMaxLevel() : true;
}

void _UpgradeDataController::SetupCostAndEffect(UpgradeType upgradeType, Platform::Label* cost,
                                                Platform::Label* effect) {
  const Route* route = Find(upgradeType);
  if (!route) return;
  if (effect) route->writeEffect(*effect);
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
  return route && MoneyController::CanAffordUpgrade(route->costForNextLevel());
}

bool _UpgradeDataController::CanBuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && CreditsController::CanAffordCreditsCost(route->creditCostForNextLevel());
}

bool _UpgradeDataController::BuyNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && route->buyNextLevel();
}

bool _UpgradeDataController::BuyCreditNextLevel(UpgradeType upgradeType) {
  const Route* route = Find(upgradeType);
  return route && route->buyCreditNextLevel();
}

void _UpgradeDataController::ShowFinished(Platform::Button* buyButton,
                                          Platform::GameObject* canBuyAlert,
                                          Platform::Label* cost) {
  if (buyButton) buyButton->SetInteractable(false);
  if (canBuyAlert) canBuyAlert->SetActive(false);
  if (cost) cost->SetText(GameTextController::finished);
}

}  // namespace Assets::Scripts::Controllers::StaticControllers
