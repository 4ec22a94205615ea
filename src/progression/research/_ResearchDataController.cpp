/*
 * Answers calls about a research type by looking up one row in a table of function pointers built
 * at compile time from the list of research lines. Find turns the enum value into a row or null,
 * and the public methods go through it, so their null checks give an unknown type its neutral
 * result. Prices, times, texts and level changes come from the line's own class; the code here
 * picks the currency for the price text and the wallet test. It keeps no state between calls.
 */
#include "progression/research/_ResearchDataController.h"

#include <cstddef>
#include <string>

#include "calculators/research/ResearchLines.h"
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
  // Views a compile-time constant of the line, so it stays valid for the whole run.
  std::string_view name;
  bool paidWithElectricity;
  double (*costForNextLevel)();
  float (*timeForNextLevel)();
  const std::string& (*nextLevelResult)();
  bool (*startResearch)(const _ResearchDataController::Slot& slot);
  void (*endResearch)();
};

// Indexed by ResearchType - 1 (the list is in its order).
constexpr auto kRoutes = Research::ResearchLines::Map([]<class Entry>() {
  using Line = typename Entry::Line;
  // The initialisers follow the field order of Route. The functions are stored, not called, so
  // price and time are worked out afresh at each use.
  return Route{Line::ResearchName,
               Line::Currency == ResearchCurrency::Electricity,
               &Line::ResearchCostForNextLevel,
               &Line::ResearchTimeForNextLevel,
               &Line::NextLevelResult,
               &Line::StartResearch,
               &Line::EndResearch};
});

// Maps a type to its row: value 1 gives row 0, and a value equal to the table's size gives the
// last row. The range test has to come before the cast, since 0 - 1 turned into size_t would be a
// huge index.
const Route* Find(ResearchType type) {
  const int value = static_cast<int>(type);
  if (value < 1 || value > static_cast<int>(kRoutes.size())) return nullptr;
  return &kRoutes[static_cast<std::size_t>(value - 1)];
}

}  // namespace

std::string_view _ResearchDataController::GetResearchName(ResearchType type) {
  const Route* route = Find(type);
  return route ? route->name : std::string_view();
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
    // The same flag picks the wallet in CanBuyNextLevel, so the currency shown is the one tested.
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
  // An exact match is enough: a price of 50 passes with 50 banked.
  if (route->paidWithElectricity) return price <= SaveGameController::GetElectricity();
  return RoundControllers::CreditsController::CanAffordCreditsCost(price);
}

// The cap and slot tests are made by the line's StartResearch, so a choice that CanBuyNextLevel
// enabled can still be refused here.
bool _ResearchDataController::BuyNextLevel(ResearchType type, const Slot& slot) {
  const Route* route = Find(type);
  return route != nullptr && route->startResearch(slot);
}

void _ResearchDataController::FinishResearch(ResearchType type) {
  const Route* route = Find(type);
  // The level is added before the toast and apart from it, so a missing notification controller
  // costs only the message.
  if (route) route->endResearch();
  if (auto* toasts = InGameNotificationController::Instance) {
    toasts->ShowNotification(
        GameTextController::GetResearchCompelte(route ? route->name : std::string_view()));
  }
}

}  // namespace Assets::Scripts::Controllers::StaticControllers
