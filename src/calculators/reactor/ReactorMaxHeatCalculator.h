/*
 * Works out the reactor's heat limit from three sources: the upgrade level, the max-heat research
 * and a round effect. The levels add to the base first, and the other two then scale that sum.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchMaxReactorHeatCalculator.h"

namespace Calculators {

// Upgrade line IncreaseMaxReactorHeat.
class ReactorMaxHeatCalculator : public UpgradeLine<ReactorMaxHeatCalculator> {
 public:
  static constexpr std::string_view Name = "Max Heat";
  static constexpr std::string_view Description = "Maximum heat of the reactor";
  static constexpr float DefaultMaxHeat = 50.0f;
  static constexpr float MaxHeatPerLevel = 1.0f;
  static constexpr double BaseCost = 10;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.12f);

  // The reactor's maximum heat; heat above it ends the round.
  static float MaxHeat() {
    // With TotalLevel 10, research level 20 and MaxHeatPercent 1, this is (50 + 10) * 1.2 * 1 =
    // 72. MaxHeatPercent is a plain factor, so 1 means no change and 0 would bring the limit to
    // zero.
    return (DefaultMaxHeat + MaxHeatPerLevel * TotalLevel()) *
           Calculators::ResearchMaxReactorHeatCalculator::CurrentResearchMultiplier() *
           Effects::MaxHeatPercent;
  }
  static float CashAmount() { return CashPart(); }
  static float CreditAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::MaxHeat;
  static constexpr float EffectPerLevel = MaxHeatPerLevel;
  // Returns a reference to the shared effect value, so a write through it changes PlusMaxHeat
  // itself.
  static float& ExtraLevels() { return Effects::PlusMaxHeat; }
};

}  // namespace Calculators
