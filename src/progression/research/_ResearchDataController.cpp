#include "progression/research/_ResearchDataController.h"

#include <array>
#include <cstddef>
#include <string>

#include "calculators/research/ResearchCoolingAmountCalculator.h"
#include "calculators/research/ResearchCriticalDamageCalculator.h"
#include "calculators/research/ResearchDefenseCalculator.h"
#include "calculators/research/ResearchElectricityPerRod.h"
#include "calculators/research/ResearchHealthCalculator.h"
#include "calculators/research/ResearchHealthRegenCalculator.h"
#include "calculators/research/ResearchIncreaseCreditGrowthCalculator.h"
#include "calculators/research/ResearchIncreaseMoneyGrowthCalculator.h"
#include "calculators/research/ResearchMaxReactorHeatCalculator.h"
#include "calculators/research/ResearchResearchSpeedCalculator.h"
#include "calculators/research/ResearchRunSpeedCalculator.h"
#include "calculators/research/electric/ResearchIncreaseTimeSpeedCalculator.h"
#include "calculators/research/electric/ResearchReduceRodCostCalculator.h"
#include "calculators/research/electric/ResearchUpgradeCashCostCalculator.h"
#include "calculators/research/electric/ResearchUpgradeCreditCostCalculator.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "core/text/TextController.h"
#include "platform/ui/Label.h"
#include "round/CreditsController.h"

namespace Assets::Scripts::Controllers::StaticControllers {
namespace {

namespace Research = RoundControllers::Calculators::Research;
using Enums::ResearchType;
using QuorvaneStudioBoilerPlate::Controllers::SaveGameController;
using QuorvaneStudioBoilerPlate::Controllers::TextController;
using QuorvaneStudioBoilerPlate::InGameNotification::Scripts::InGameNotificationController;
using Research::ResearchCurrency;

// One line's operations.
struct Route {
  std::string_view name;
  bool paidWithElectricity;
  double (*costForNextLevel)();
  float (*timeForNextLevel)();
  const std::string& (*nextLevelResult)();
  bool (*startResearch)(const _ResearchDataController::Slot& slot);
  void (*endResearch)();
};

template <class Line>
constexpr Route RouteOf() {
  return Route{Line::ResearchName,
               Line::Currency == ResearchCurrency::Electricity,
               &Line::ResearchCostForNextLevel,
               &Line::ResearchTimeForNextLevel,
               &Line::NextLevelResult,
               &Line::StartResearch,
               &Line::EndResearch};
}

// By ResearchType value - 1.
constexpr std::array<Route, Enums::kResearchTypeLast> kRoutes = {
    RouteOf<Research::ResearchRunSpeedCalculator>(),
    RouteOf<Research::ResearchCoolingAmountCalculator>(),
    RouteOf<Research::ResearchHealthCalculator>(),
    RouteOf<Research::ResearchHealthRegenCalculator>(),
    RouteOf<Research::ResearchDefenseCalculator>(),
    RouteOf<Research::ResearchCriticalDamageCalculator>(),
    RouteOf<Research::ResearchMaxReactorHeatCalculator>(),
    RouteOf<Research::ResearchIncreaseMoneyGrowthCalculator>(),
    RouteOf<Research::ResearchIncreaseCreditGrowthCalculator>(),
    RouteOf<Research::ResearchResearchSpeedCalculator>(),
    RouteOf<Research::Electric::ResearchUpgradeCreditCostCalculator>(),
    RouteOf<Research::Electric::ResearchUpgradeCashCostCalculator>(),
    RouteOf<Research::ResearchElectricityPerRod>(),
    RouteOf<Research::Electric::ResearchReduceRodCostCalculator>(),
    RouteOf<Research::Electric::ResearchIncreaseTimeSpeedCalculator>(),
};

const Route* Find(ResearchType type) {
  const int value = static_cast<int>(type);
  if (value < 1 || value > Enums::kResearchTypeLast) return nullptr;
  return &kRoutes[static_cast<std::size_t>(value - 1)];
}

}  // namespace

std::string_view _ResearchDataController::GetResearchName(ResearchType type) {
  const Route* route = Find(type);
  return route ? route->name : std::string_view();
}

bool _ResearchDataController::IsPaidWithElectricity(ResearchType type) {
  const Route* route = Find(type);
  return route != nullptr && route->paidWithElectricity;
}

void _ResearchDataController::SetupActiveResearch(ResearchType type, Platform::Label* name,
                                                  Platform::Label* effect) {
  const Route* route = Find(type);
  if (!route) return;
  if (name) name->SetText(route->name);
  if (effect) effect->SetText(route->nextLevelResult());
}

void _ResearchDataController::SetupSelectResearchLineItem(ResearchType type, Platform::Label* name,
                                                          Platform::Label* effect,
                                                          Platform::Label* cost,
                                                          Platform::Label* time) {
  const Route* route = Find(type);
  if (!route) return;
  if (name) name->SetText(route->name);
  if (effect) effect->SetText(route->nextLevelResult());
  if (cost) {
    const double price = route->costForNextLevel();
    cost->SetText(route->paidWithElectricity ? GameTextController::GetElectricCost(price)
                                             : GameTextController::GetCreditCost(price));
  }
  if (time) {
    time->SetText(TextController::GetTime(static_cast<double>(route->timeForNextLevel())));
  }
}

bool _ResearchDataController::CanBuyNextLevel(ResearchType type) {
  const Route* route = Find(type);
  if (!route) return false;
  const double price = route->costForNextLevel();
  if (route->paidWithElectricity) return price <= SaveGameController::GetElectricity();
  return RoundControllers::CreditsController::CanAffordCreditsCost(price);
}

bool _ResearchDataController::BuyNextLevel(ResearchType type, const Slot& slot) {
  const Route* route = Find(type);
  return route != nullptr && route->startResearch(slot);
}

void _ResearchDataController::FinishResearch(ResearchType type) {
  const Route* route = Find(type);
  if (route) route->endResearch();
  if (auto* toasts = InGameNotificationController::Instance) {
    toasts->ShowNotification(
        GameTextController::GetResearchCompelte(route ? route->name : std::string_view()));
  }
}

}  // namespace Assets::Scripts::Controllers::StaticControllers
