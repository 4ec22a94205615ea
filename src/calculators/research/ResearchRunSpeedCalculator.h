/*
 * Fixes the price, duration and factor figures of the run speed research, which is paid in
 * credits. They equal the RunSpeed row of ResearchLineRows::kRows.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/research/ResearchLine.h"

namespace Calculators {

// Research line RunSpeed. Factor on the workers' run speed.
class ResearchRunSpeedCalculator : public ResearchLine<ResearchRunSpeedCalculator> {
 public:
  static constexpr std::string_view ResearchName = "Speed";
  static constexpr float BaseResearchCost = 5.0f;
  static constexpr float ResearchCostIncreasePerLevel = 1.1f;
  static constexpr float BaseResearchTimeInSeconds = 15.0f;
  // Used as a power of the level, so time grows polynomially: (1 + 1)^1.9 * 15 is about 56 seconds
  // at level 1, against 15 at level 0.
  static constexpr float ResearchTimeIncreasePerLevel = 1.9f;
  static constexpr float BaseResearchMultiplier = 1.0f;
  static constexpr float ResearchMultiplierPerLevel = 0.01f;
  static constexpr std::int32_t ResearchMaxLevel = 500;

  // What ResearchLine reads.
  static constexpr Core::ResearchType Type = Core::ResearchType::RunSpeed;
  static constexpr float Core::ResearchUpgradesModel::*LevelField =
      &Core::ResearchUpgradesModel::SpeedLevel;
  static constexpr ResearchCurrency Currency = ResearchCurrency::Credits;
  static constexpr ResearchFactorDirection Direction = ResearchFactorDirection::Adds;
  // With None, EndResearchOf adds the level without raising a finish event, so run speed has to be
  // read afresh to show the change.
  static constexpr ResearchFinishEvent FinishEvent = ResearchFinishEvent::None;
  static constexpr float FactorBase = BaseResearchMultiplier;
};

}  // namespace Calculators
