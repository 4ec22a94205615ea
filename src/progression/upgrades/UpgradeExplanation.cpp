/*
 * Composes the texts that explain one upgrade line from its table row and the levels held at the
 * moment of asking. For finds the row, Terms answers which parts apply to it, and Explain works
 * out the amounts and formats one text per part. The same amounts then go into Formula, so the
 * separate lines and the formula agree. The result is a set of plain strings that does not change
 * when levels change later.
 */
#include "progression/upgrades/UpgradeExplanation.h"

#include <string_view>

#include "calculators/UpgradeLines.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "round/RoundUpgrades.h"

namespace Progression {
namespace {

using Calculators::UpgradeLineRow;
using Calculators::UpgradeRoundFactor;
using Core::GameTextController;
using Round::RoundUpgrades;

// How one line's value is made up, read from its row and the live levels.
struct Terms {
  // Held by reference, so the row must outlive the Terms. Here it is used only within a single
  // call of For.
  const UpgradeLineRow& row;
  // Only the personnel line shows its base on a line of its own.
  bool showsBase() const { return row.type == Calculators::UpgradeType::PersonnelCount; }
  // The cooldown lines take the parts away from the base.
  bool subtracts() const { return row.shape == Calculators::UpgradeValueShape::Subtracts; }
  bool hasResearch() const { return row.research != Core::ResearchType::EMPTY; }
  // The research line's current factor, 1 for lines without one.
  float research() const {
    // No matching research row means a neutral factor of 1, which leaves a product unchanged.
    const Calculators::ResearchLineRow* line = Calculators::FindResearchLineRow(row.research);
    return line ? Calculators::CurrentResearchFactor(*line) : 1.0f;
  }
  // What the manager cards' extra levels add: they count like bought ones.
  float managerAmount() const { return row.extraLevels ? row.perLevel * *row.extraLevels : 0.0f; }
  // A factor of the round's, shown while it is not 1, with its formula text.
  float roundFactor() const {
    // These factors are read live, so the same line can give another formula once a power-up
    // starts or ends.
    switch (row.roundFactor) {
      case UpgradeRoundFactor::GameSpeed:
        return Core::SaveGameController::GetSpeedUpTime();
      case UpgradeRoundFactor::CoolingPowerUp:
        return RoundUpgrades::CoolingEffect();
      case UpgradeRoundFactor::RegenPowerUp:
        return RoundUpgrades::RegenEffect();
      case UpgradeRoundFactor::None:
        break;
    }
    return 1.0f;
  }
  const std::string& roundFactorText() const {
    return row.roundFactor == UpgradeRoundFactor::GameSpeed
               ? GameTextController::formulaGameSpeedFactor
               : GameTextController::formulaPowerUpFactor;
  }
};

// Writes the sum of the parts, followed by the factors that multiply it. With base 10, cash 4,
// credit 6 and a research factor of 1.5, the group stands for 20 and the whole formula for 30.
std::string Formula(const Terms& terms, double base, double cash, double credit, float research,
                    float managerAmount) {
  using Texts = GameTextController;
  const UpgradeLineRow& row = terms.row;
  // The subtracting lines return early with base, cash and credit alone, so no factor is added to
  // their formula.
  if (terms.subtracts()) return Texts::GetFormulaCashCreditSubtraction(base, cash, credit);
  std::string factors;
  if (terms.hasResearch()) factors += Texts::GetFormulaResearchFactor(research);
  if (row.managerFactor) {
    factors += Texts::AppendSingleNumber(Texts::formulaManagerFactor, *row.managerFactor);
  }
  // A factor of exactly 1 changes nothing and is left out.
  if (row.fixedFactor != 1.0f) {
    factors += Texts::AppendSingleNumber(Texts::formulaFixedFactor, row.fixedFactor);
  }
  if (row.roundFactor != UpgradeRoundFactor::None) {
    // Read once, so the value tested is also the value printed.
    const float factor = terms.roundFactor();
    if (factor != 1.0f) factors += Texts::AppendSingleNumber(terms.roundFactorText(), factor);
  }
  // With no factor to multiply it, the sum needs no grouping.
  if (!row.extraLevels && factors.empty()) {
    return Texts::GetFormulaCashCreditAddition(base, cash, credit);
  }
  std::string formula = row.extraLevels
                            ? Texts::GetFormulaCashCreditManager(base, cash, credit, managerAmount)
                            : Texts::GetFormulaCashCreditGroup(base, cash, credit);
  return formula + factors;
}

UpgradeExplanation Explain(const Terms& terms) {
  using Texts = GameTextController;
  const UpgradeLineRow& row = terms.row;
  UpgradeExplanation texts;
  texts.upgradeName = row.name;
  texts.explain = row.description;
  const double base = row.base;
  // An effect per level of 0.5 at 4 round levels shows as 2. Credit levels count at the same rate.
  const double cash = row.perLevel * Calculators::UpgradeRoundLevelOf(row);
  const double credit = row.perLevel * Calculators::UpgradeCreditLevelOf(row);
  if (terms.showsBase()) texts.baseAmount = Texts::GetBaseAmount(base);
  texts.cashUpgrade = Texts::GetRoundUpgradeEffect(cash);
  texts.creditUpgrade = Texts::GetCreditUpgradeEffect(credit);
  const float research = terms.research();
  if (terms.hasResearch()) texts.researchEffect = Texts::GetResearchEffect(research);
  const float managerAmount = terms.managerAmount();
  // A line may have extra levels, a multiplier, both or neither. Both share one text, so that case
  // is tested first; with neither the text stays empty and the window hides the term.
  if (row.extraLevels && row.managerFactor) {
    texts.managerUpgrade = Texts::GetManagerEffectAndFactor(managerAmount, *row.managerFactor);
  } else if (row.extraLevels) {
    texts.managerUpgrade = Texts::GetManagerUpgradEffect(managerAmount);
  } else if (row.managerFactor) {
    texts.managerUpgrade =
        Texts::AppendSingleNumber(Texts::managerFactorEffect, *row.managerFactor);
  }
  texts.formula = Formula(terms, base, cash, credit, research, managerAmount);
  return texts;
}

}  // namespace

std::optional<UpgradeExplanation> UpgradeExplanation::For(Calculators::UpgradeType upgradeType) {
  const UpgradeLineRow* row = Calculators::FindUpgradeLineRow(upgradeType);
  // A value without a row gives no texts at all, which a caller can tell apart from texts with
  // empty terms.
  if (!row) return std::nullopt;
  return Explain(Terms{*row});
}

}  // namespace Progression
