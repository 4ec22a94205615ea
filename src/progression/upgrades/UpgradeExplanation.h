#pragma once

#include <optional>
#include <string>

#include "calculators/enums/UpgradeType.h"

namespace Progression {

// What the explanation window says about one upgrade line: how its value is made up
// of the line's base, the parts its cash and credit levels add, the research factor
// and the manager cards' share, and a formula that gives the value the line's
// calculator computes. Read from the live levels and effects when asked.
//
// The formula follows the calculator term by term: the manager cards' extra levels
// are shown as the amount they add (levels x the line's effect per level, in the unit
// of the cash and credit parts), their multipliers as factors, and the factors a
// round or the line itself applies (a gem power-up while it is active, the saved game
// speed when it is not 1, the growth lines' fixed factor) after the research factor.
struct UpgradeExplanation {
  std::string upgradeName;
  std::string explain;
  // Empty except for PersonnelCount.
  std::string baseAmount;
  std::string cashUpgrade;
  std::string creditUpgrade;
  // Empty for lines without a research factor.
  std::string researchEffect;
  // Empty for lines the manager cards do not change.
  std::string managerUpgrade;
  std::string formula;

  // The texts for the line; nothing for a value outside UpgradeType.
  static std::optional<UpgradeExplanation> For(Calculators::UpgradeType upgradeType);
};

}  // namespace Progression
