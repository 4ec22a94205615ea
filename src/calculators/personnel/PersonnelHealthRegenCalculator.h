/*
 * Computes how much health a worker regains, first as a rate per second and then as the share for
 * one frame. RegenPerUpdate builds on TotalRegen, so levels, research, effects and the gem factor
 * reach both. The frame share must be applied once per frame: applying it twice doubles the
 * healing.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/GameSpeedCalculator.h"
#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchHealthRegenCalculator.h"
#include "core/gems/GemPowerUps.h"

namespace Calculators {

// Upgrade line HealthRegen.
class PersonnelHealthRegenCalculator : public UpgradeLine<PersonnelHealthRegenCalculator> {
 public:
  static constexpr std::string_view Name = "Regen";
  static constexpr std::string_view Description = "How fast your personel health regen.";
  // While this is zero, it makes no difference whether research scales the sum or only the levels.
  // With a start of 1, a level part of 0.5 and research at 2, the code would give 2, not 3.
  static constexpr float DefaultRegen = 0.0f;
  static constexpr float RegenPerLevel = 0.01f;
  static constexpr double BaseCost = 5;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.08f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.12f);

  // Health per second. The research factor scales the per-level part only.
  static float TotalRegen() {
    // Fifty levels with all factors at 1 give 0.5 per second, or 0.01 in a 0.02 s step.
    return (DefaultRegen +
            RegenPerLevel * TotalLevel() *
                Calculators::ResearchHealthRegenCalculator::CurrentResearchMultiplier()) *
           Effects::HealthRegenPercent * Core::GemPowerUps::RegenEffect();
  }
  // The health a worker regains in this frame's time step.
  static float RegenPerUpdate() { return TotalRegen() * GameSpeedCalculator::TimeStep(); }
  static float CashRegen() { return CashPart(); }
  static float CreditRegen() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::HealthRegenLevel;
  static constexpr float EffectPerLevel = RegenPerLevel;
  static float& ExtraLevels() { return Effects::PlusHealthRegen; }
};

}  // namespace Calculators
