/*
 * Computes the cash growth factor from levels, research and effects. UpgradeLine supplies the
 * level total and the cash and credit parts; this class supplies the constants, the saved-level
 * field and the formula that joins them. The multipliers cover the starting 1.0 as well as the
 * levels, so research raises the factor even before a level is bought.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchIncreaseMoneyGrowthCalculator.h"

namespace Calculators {

// Upgrade line IncreaseMoneyGrowthRate.
class IncreaseMoneyGrowthCalculator : public UpgradeLine<IncreaseMoneyGrowthCalculator> {
 public:
  static constexpr std::string_view Name = "Money Growth";
  static constexpr std::string_view Description = "How fast the money growth rate increases";
  static constexpr float DefaultMoneyGrowth = 1.0f;
  static constexpr float MoneyGrowthPerLevel = 0.0116f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  // The largest int32 value, so in practice no cap; adding 1 to it as an int32 overflows.
  static constexpr std::int32_t MaxLevel = 2147483647;
  // The last factor of the growth.
  static constexpr float GrowthFactor = 2.75f;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.21f);

  // The cash growth factor; the last factor is 2.75 (credits use 1.875).
  static float TotalGrowth() {
    // With 100 levels and the other factors at 1: (1 + 1.16) * 2.75 = 5.94.
    return (DefaultMoneyGrowth + MoneyGrowthPerLevel * TotalLevel()) *
           Calculators::ResearchIncreaseMoneyGrowthCalculator::CurrentResearchMultiplier() *
           Effects::MoneyGrowthPercent * GrowthFactor;
  }
  static float CashAmount() { return CashPart(); }
  static float CreditAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::MoneyGrowth;
  static constexpr float EffectPerLevel = MoneyGrowthPerLevel;
  static float& ExtraLevels() { return Effects::PlusCashGrowth; }
};

}  // namespace Calculators
