#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/GameSpeedCalculator.h"
#include "calculators/research/ResearchLine.h"

namespace Calculators {

// Research line TimeSpeed. The maximum game-speed factor: the game-speed base 1.5 plus 0.1 per
// level.
class ResearchIncreaseTimeSpeedCalculator
    : public ResearchLine<ResearchIncreaseTimeSpeedCalculator> {
 public:
  static constexpr std::string_view ResearchName = "Increase Max Time Speed";
  static constexpr float BaseResearchCost = 32.0f;
  static constexpr float ResearchCostIncreasePerLevel = 1.8f;
  static constexpr float BaseResearchTimeInSeconds = 30.0f;
  static constexpr float ResearchTimeIncreasePerLevel = 3.0f;
  // Not used: the factor starts from the game-speed base instead.
  static constexpr float BaseResearchMultiplier = GameSpeedCalculator::BaseTimeSpeedUp;
  static constexpr float ResearchMultiplierPerLevel = 0.1f;
  // Starts are refused from level 94 on, where the limit is 1.5 + 94 x 0.1 = 10.9.
  static constexpr std::int32_t ResearchMaxLevel = 95;

  // What ResearchLine reads.
  static constexpr Core::ResearchType Type = Core::ResearchType::TimeSpeed;
  static constexpr float Core::ResearchUpgradesModel::*LevelField =
      &Core::ResearchUpgradesModel::TimeSpeed;
  static constexpr ResearchCurrency Currency = ResearchCurrency::Electricity;
  static constexpr ResearchFactorDirection Direction = ResearchFactorDirection::Adds;
  // Raised after the level is stored, so a handler that asks for the factor gets the new limit.
  static constexpr ResearchFinishEvent FinishEvent = ResearchFinishEvent::UpdateMoneyUpgrades;
  // The value the factor is computed from: level 0 gives 1.5 and level 5 gives 1.5 + 5 x 0.1 = 2.
  static constexpr float FactorBase = GameSpeedCalculator::BaseTimeSpeedUp;
};

}  // namespace Calculators
