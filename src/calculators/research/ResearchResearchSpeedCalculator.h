/*
 * Fixes the price, duration and factor figures of the research that speeds up research itself. The
 * same numbers stand in the ResearchSpeed row of ResearchLineRows::kRows.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/research/ResearchLine.h"

namespace Calculators {

// Research line ResearchSpeed. Factor on the research countdown: time left falls by factor x frame
// time.
class ResearchResearchSpeedCalculator : public ResearchLine<ResearchResearchSpeedCalculator> {
 public:
  static constexpr std::string_view ResearchName = "Research Speed";
  static constexpr float BaseResearchCost = 5.0f;
  static constexpr float ResearchCostIncreasePerLevel = 1.27f;
  static constexpr float BaseResearchTimeInSeconds = 15.0f;
  // An exponent, not a factor per level: by the row formula (level + 1)^2.01 * 15, level 0 takes
  // 15 seconds and level 1 about 60.4.
  static constexpr float ResearchTimeIncreasePerLevel = 2.01f;
  static constexpr float BaseResearchMultiplier = 1.0f;
  // Added once per level, without compounding: level 10 gives 1 + 10 * 0.05 = 1.5, so the
  // countdown runs half as fast again.
  static constexpr float ResearchMultiplierPerLevel = 0.05f;
  static constexpr std::int32_t ResearchMaxLevel = 500;

  // What ResearchLine reads.
  static constexpr Core::ResearchType Type = Core::ResearchType::ResearchSpeed;
  static constexpr float Core::ResearchUpgradesModel::*LevelField =
      &Core::ResearchUpgradesModel::ResearchSpeed;
  static constexpr ResearchCurrency Currency = ResearchCurrency::Credits;
  static constexpr ResearchFactorDirection Direction = ResearchFactorDirection::Adds;
  static constexpr ResearchFinishEvent FinishEvent = ResearchFinishEvent::None;
  static constexpr float FactorBase = BaseResearchMultiplier;
};

}  // namespace Calculators
