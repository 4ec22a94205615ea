/*
 * Finds the table row of a research type and hands it to the calculators for prices, times, level
 * texts, starting and finishing. The row's currency decides which balance the price is compared
 * with and how it is written. No state is kept here, and a type without a row does no calculator
 * work, though finishing one still asks for a toast.
 */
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

using Row = Calculators::ResearchLineRow;

// The price text and the affordability check share this test, so both treat a line as paid in the
// same currency.
bool PaidWithElectricity(const Row& row) { return row.currency == ResearchCurrency::Electricity; }

}  // namespace

std::string_view ResearchDataController::GetResearchName(ResearchType type) {
  const Row* row = Calculators::FindResearchLineRow(type);
  return row ? row->name : std::string_view();
}

void ResearchDataController::SetupActiveResearch(ResearchType type, Platform::Label* name,
                                                 Platform::Label* effect) {
  const Row* row = Calculators::FindResearchLineRow(type);
  if (!row) return;
  if (name) name->SetText(row->name);
  if (effect) effect->SetText(Calculators::ResearchNextLevelResult(*row));
}

void ResearchDataController::SetupSelectResearchLineItem(ResearchType type, Platform::Label* name,
                                                         Platform::Label* effect,
                                                         Platform::Label* cost,
                                                         Platform::Label* time) {
  // The texts are worked out at the moment of the call; a later change of level or price shows
  // only after another call.
  const Row* row = Calculators::FindResearchLineRow(type);
  if (!row) return;
  if (name) name->SetText(row->name);
  if (effect) effect->SetText(Calculators::ResearchNextLevelResult(*row));
  if (cost) {
    const double price = Calculators::ResearchPriceOf(*row);
    cost->SetText(PaidWithElectricity(*row) ? Core::GameTextController::GetElectricCost(price)
                                            : Core::GameTextController::GetCreditCost(price));
  }
  if (time) {
    time->SetText(TextController::GetTime(static_cast<double>(Calculators::ResearchTimeOf(*row))));
  }
}

bool ResearchDataController::CanBuyNextLevel(ResearchType type) {
  const Row* row = Calculators::FindResearchLineRow(type);
  if (!row) return false;
  const double price = Calculators::ResearchPriceOf(*row);
  // A balance equal to the price is enough: 500 held against a price of 500 passes.
  if (PaidWithElectricity(*row)) return price <= SaveGameController::GetElectricity();
  return Round::CreditsController::CanAffordCreditsCost(price);
}

bool ResearchDataController::BuyNextLevel(ResearchType type, const Slot& slot) {
  const Row* row = Calculators::FindResearchLineRow(type);
  // The null test comes first, so a type without a row gives false before the row is dereferenced.
  return row != nullptr && Calculators::StartResearchOf(*row, slot);
}

void ResearchDataController::FinishResearch(ResearchType type) {
  const Row* row = Calculators::FindResearchLineRow(type);
  // The level is added before the toast is requested and does not depend on it, so research still
  // counts when no toast controller exists.
  if (row) Calculators::EndResearchOf(*row);
  if (auto* toasts = InGameNotificationController::Instance) {
    toasts->ShowNotification(
        Core::GameTextController::GetResearchComplete(row ? row->name : std::string_view()));
  }
}

}  // namespace Progression
