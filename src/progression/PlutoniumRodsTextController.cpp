/*
 * Builds the rods' display texts by filling the class's templates with current numbers. Amounts
 * owned come from SaveGameController, while the per-rod shares, the production and the price come
 * from the controller that Rods() picks. Each call reads the values afresh, so a label has to ask
 * again after a change.
 */
#include "progression/PlutoniumRodsTextController.h"

#include "core/save/SaveGameController.h"
#include "core/text/CompositeFormat.h"
#include "core/text/DecimalText.h"
#include "core/text/NumberCache.h"
#include "round/PlutoniumRodsController.h"

namespace Progression {
namespace {

using Core::DecimalText;
using Core::NumberCache;
using Core::SaveGameController;
using Round::PlutoniumRodsController;

std::string Format(const std::string& format, double first) {
  std::string text;
  Core::CompositeFormat::AppendFormat(text, format,
                                      {NumberCache::GetTwoDecimalNumberFormatStringBuilder(first)});
  return text;
}

std::string Format(const std::string& format, double first, double second) {
  // The first number gets a string of its own, so it stays valid whatever formatting the second
  // one does.
  const std::string firstText = NumberCache::GetTwoDecimalNumberFormat(first);
  std::string text;
  Core::CompositeFormat::AppendFormat(
      text, format, {firstText, NumberCache::GetTwoDecimalNumberFormatStringBuilder(second)});
  return text;
}

// The controller's settings; its defaults while the scene has none.
const PlutoniumRodsController& Rods() {
  // The fallback is built on the first call and lives until the program ends. A reference to the
  // scene's controller lasts no longer than that controller, so use the result at once and do not
  // keep it.
  static const PlutoniumRodsController defaults;
  return PlutoniumRodsController::Instance ? *PlutoniumRodsController::Instance : defaults;
}

}  // namespace

std::string PlutoniumRodsTextController::GetRodsOwned() {
  std::string count;
  DecimalText::AppendGeneral15(count, SaveGameController::GetRod());
  std::string text;
  Core::CompositeFormat::AppendFormat(text, rodsOwned, {count});
  return text;
}

std::string PlutoniumRodsTextController::GetPendingElectricityOwned() {
  return Format(electricityOwned, SaveGameController::GetPendingElectricity(),
                Rods().ElectricityEarnedPerSecond());
}

std::string PlutoniumRodsTextController::GetMoneyBonus() {
  const double perRod = Rods().MoneyPerRod;
  // MoneyPerRod is a fraction and the text shows percent: at 0.5 per rod, 3 rods give 0.5 x 3 x
  // 100 = 150 as the total and 50 as one rod's share.
  return Format(moneyBonus, perRod * SaveGameController::GetRod() * 100.0, perRod * 100.0);
}

std::string PlutoniumRodsTextController::GetHeatBonus() {
  const double perRod = Rods().HeatPerRod;
  // Same conversion as for money: at 0.02 per rod, 10 rods show 20 as the total and 2 as the
  // share.
  return Format(heatBonus, perRod * SaveGameController::GetRod() * 100.0, perRod * 100.0);
}

std::string PlutoniumRodsTextController::GetRodCost() {
  return Format(rodsCost, Rods().CostForNewRod());
}

std::string PlutoniumRodsTextController::GetCurrentElectricity() {
  return Format(currentElectricityOwned, SaveGameController::GetElectricity());
}

}  // namespace Progression
