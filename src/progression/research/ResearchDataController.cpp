#include "progression/research/ResearchDataController.h"

#include <cstddef>
#include <string>

#include "calculators/research/ResearchLines.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "core/text/TextController.h"
#include "platform/ui/Label.h"
#include "round/CreditsController.h"

namespace Progression {
namespace {

using Calculators::ResearchCurrency;
using Core::InGameNotificationController;
using Core::ResearchType;
using Core::SaveGameController;
using Core::TextController;

// One line's operations.
struct Route {
  std::string_view name;
  bool paidWithElectricity;
  double (*costForNextLevel)();
  float (*timeForNextLevel)();
  const std::string& (*nextLevelResult)();
  bool (*startResearch)(const ResearchDataController::Slot& slot);
  void (*endResearch)();
};

// Indexed by ResearchType - 1 (the list is in its order).
constexpr auto kRoutes = Calculators::ResearchLines::Map([]<class Entry>() {
  using Line = typename Entry::Line;
  return Route{Line::ResearchName,
               Line::Currency == ResearchCurrency::Electricity,
               &Line::ResearchCostForNextLevel,
               &Line::ResearchTimeForNextLevel,
               &Line::NextLevelResult,
               &Line::StartResearch,
               &Line::EndResearch};
});

const Route* Find(ResearchType type) {
  const int value = static_cast<int>(type);
  if (value < 1 || value > static_cast<int>(kRoutes.size())) return nullptr;
  return &kRoutes[static_cast<std::size_t>(value - 1)];
}

}  // namespace

std::string_view ResearchDataController::GetResearchName(ResearchType type) {
  const Route* route = Find(type);
  return route ? route->name : std::string_view();
}

void ResearchDataController::SetupActiveResearch(ResearchType type, Platform::Label* name,
                                                 Platform::Label* effect) {
  const Route* route = Find(type);
  if (!route) return;
  if (name) name->SetText(route->name);
  if (effect) effect->SetText(route->nextLevelResult());
}

void ResearchDataController::SetupSelectResearchLineItem(ResearchType type, Platform::Label* name,
                                                         Platform::Label* effect,
                                                         Platform::Label* cost,
                                                         Platform::Label* time) {
  const Route* route = Find(type);
  if (!route) return;
  if (name) name->SetText(route->name);
  if (effect) effect->SetText(route->nextLevelResult());
  if (cost) {
    const double price = route->costForNextLevel();
    cost->SetText(route->paidWithElectricity ? Core::GameTextController::GetElectricCost(price)
                                             : Core::GameTextController::GetCreditCost(price));
  }
  if (time) {
    time->SetText(TextController::GetTime(static_cast<double>(route->timeForNextLevel())));
  }
}

bool ResearchDataController::CanBuyNextLevel(ResearchType type) {
  const Route* route = Find(type);
  if (!route) return false;
  const double price = route->costForNextLevel();
  if (route->paidWithElectricity) return price <= SaveGameController::GetElectricity();
  return Round::CreditsController::CanAffordCreditsCost(price);
}

bool ResearchDataController::BuyNextLevel(ResearchType type, const Slot& slot) {
  const Route* route = Find(type);
  return route != nullptr && route->startResearch(slot);
}

void ResearchDataController::FinishResearch(ResearchType type) {
  const Route* route = Find(type);
  if (route) route->endResearch();
  if (auto* toasts = InGameNotificationController::Instance) {
    toasts->ShowNotification(
        Core::GameTextController::GetResearchComplete(route ? route->name : std::string_view()));
  }
}

}  // namespace Progression
