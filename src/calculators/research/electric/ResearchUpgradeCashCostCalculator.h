/*
 * Fixes the figures of the research that lowers cash prices of upgrades, itself paid in
 * electricity. The factor falls from 1 as the level rises, and finishing a level announces that
 * cash prices have changed.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/research/ResearchLine.h"

namespace Calculators {

// Research line UpgradeMoneyCost. Discount factor on the cash price of every upgrade line.
class ResearchUpgradeCashCostCalculator : public ResearchLine<ResearchUpgradeCashCostCalculator> {
 public:
  static constexpr std::string_view ResearchName = "Upgrade <sprite=2> Cost";
  static constexpr float BaseResearchCost = 25.0f;
  static constexpr float ResearchCostIncreasePerLevel = 1.3f;
  static constexpr float BaseResearchTimeInSeconds = 15.0f;
  static constexpr float ResearchTimeIncreasePerLevel = 2.1f;
  static constexpr float BaseResearchMultiplier = 1.0f;
  static constexpr float ResearchMultiplierPerLevel = 0.01f;
  // ResearchCanStartAfter needs level + 1 < 75, so the last start is from level 73 and ends at 74,
  // where the factor is 1 - 0.74 = 0.26, still above zero.
  static constexpr std::int32_t ResearchMaxLevel = 75;

  // What ResearchLine reads.
  static constexpr Core::ResearchType Type = Core::ResearchType::UpgradeMoneyCost;
  static constexpr float Core::ResearchUpgradesModel::*LevelField =
      &Core::ResearchUpgradesModel::UpgradeMoneyCost;
  static constexpr ResearchCurrency Currency = ResearchCurrency::Electricity;
  static constexpr ResearchFactorDirection Direction = ResearchFactorDirection::Subtracts;
  // EndResearchOf raises this after adding the level, so handlers that recompute prices read the
  // new factor.
  static constexpr ResearchFinishEvent FinishEvent = ResearchFinishEvent::UpdateMoneyUpgrades;
  static constexpr float FactorBase = BaseResearchMultiplier;
};

}  // namespace Calculators
