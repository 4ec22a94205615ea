/*
 * Fixes the figures of the research that lowers credit prices of upgrades. It is paid in
 * electricity, so the discount does not draw on the credits it helps to save.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/research/ResearchLine.h"

namespace Calculators {

// Research line UpgradeCreditCost. Discount factor on the credit price of every upgrade line.
class ResearchUpgradeCreditCostCalculator
    : public ResearchLine<ResearchUpgradeCreditCostCalculator> {
 public:
  static constexpr std::string_view ResearchName = "Upgrade <sprite=5> Cost";
  static constexpr float BaseResearchCost = 25.0f;
  static constexpr float ResearchCostIncreasePerLevel = 1.3f;
  static constexpr float BaseResearchTimeInSeconds = 15.0f;
  static constexpr float ResearchTimeIncreasePerLevel = 2.1f;
  static constexpr float BaseResearchMultiplier = 1.0f;
  // Taken off the base for each level because Direction is Subtracts: level 20 gives 1 - 20 * 0.01
  // = 0.8, a fifth off the price. Under Adds the same step would raise prices.
  static constexpr float ResearchMultiplierPerLevel = 0.01f;
  static constexpr std::int32_t ResearchMaxLevel = 75;

  // What ResearchLine reads.
  static constexpr Core::ResearchType Type = Core::ResearchType::UpgradeCreditCost;
  static constexpr float Core::ResearchUpgradesModel::*LevelField =
      &Core::ResearchUpgradesModel::UpgradeCreditCost;
  static constexpr ResearchCurrency Currency = ResearchCurrency::Electricity;
  static constexpr ResearchFactorDirection Direction = ResearchFactorDirection::Subtracts;
  // Differs from the cash discount line, which raises UpdateMoneyUpgrades; here the handlers of
  // the credit event are the ones told.
  static constexpr ResearchFinishEvent FinishEvent = ResearchFinishEvent::UpdateCreditUpgrades;
  static constexpr float FactorBase = BaseResearchMultiplier;
};

}  // namespace Calculators
