/*
 * Computes the factor by which credits grow, from upgrade levels, research and the shared effect
 * values. The class passes itself to UpgradeLine as template argument, so the base can read its
 * costs, level cap and saved-level field without virtual calls. TotalGrowth caches nothing, so a
 * change to an effect shows in the next call.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchIncreaseCreditGrowthCalculator.h"

namespace Calculators {

// Upgrade line IncreaseCreditGrowthRate.
class IncreaseCreditGrowthCalculator : public UpgradeLine<IncreaseCreditGrowthCalculator> {
 public:
  static constexpr std::string_view Name = "Credit Growth";
  static constexpr std::string_view Description = "How fast the credit growth rate increases";
  static constexpr float DefaultCreditGrowth = 1.0f;
  static constexpr float CreditGrowthPerLevel = 0.0116f;
  static constexpr double BaseCost = 5;
  // The float is widened, not written as a double: 1.1f becomes about 1.100000024, and a plain 1.1
  // would shift the costs slightly.
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  // The last factor of the growth.
  static constexpr float GrowthFactor = 1.875f;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.21f);

  // The credit growth factor; the last factor is 1.875 (cash uses 2.75).
  static float TotalGrowth() {
    // With 100 levels and the other factors at 1: (1 + 1.16) * 1.875 = 4.05; with no levels,
    // 1.875.
    return (DefaultCreditGrowth + CreditGrowthPerLevel * TotalLevel()) *
           Calculators::ResearchIncreaseCreditGrowthCalculator::CurrentResearchMultiplier() *
           Effects::CreditGrowthPercent * GrowthFactor;
  }
  static float CashAmount() { return CashPart(); }
  static float CreditAmount() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::CreditGrowth;
  static constexpr float EffectPerLevel = CreditGrowthPerLevel;
  static float& ExtraLevels() { return Effects::PlusCreditGrowth; }
};

}  // namespace Calculators
