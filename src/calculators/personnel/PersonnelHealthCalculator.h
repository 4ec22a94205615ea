/*
 * Computes a worker's maximum health from a base of 10 plus one point per level, then scales the
 * sum by research and an effect percentage. UpgradeLine provides the level total and reads the
 * costs, cap and saved-level field from this class. This is only the maximum; no worker's current
 * health is held or changed here.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchHealthCalculator.h"

namespace Calculators {

// Upgrade line Health.
class PersonnelHealthCalculator : public UpgradeLine<PersonnelHealthCalculator> {
 public:
  static constexpr std::string_view Name = "Health";
  static constexpr std::string_view Description =
      "The health of your personnel before they get sleepy and take a nap.";
  static constexpr float DefaultHealth = 10.0f;
  static constexpr float HealthPerLevel = 1.0f;
  static constexpr double BaseCost = 7;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 2147483647;
  static constexpr double BaseCreditCost = 2;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.13f);

  // A worker's maximum health.
  static float TotalHealth() {
    // Five levels give 15; a research factor of 1.2 makes it 18, since the base of 10 is scaled
    // too.
    return (DefaultHealth + HealthPerLevel * TotalLevel()) *
           Calculators::ResearchHealthCalculator::CurrentResearchMultiplier() *
           Effects::HealthPercent;
  }
  static float CashHealth() { return CashPart(); }
  static float CreditHealth() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::HealthLevel;
  static constexpr float EffectPerLevel = HealthPerLevel;
  static float& ExtraLevels() { return Effects::PlusHealth; }
  // Tells listeners of a cash purchase that the maximum has risen; computing TotalHealth raises no
  // event.
  static void RaiseCashBuyEvents() { Core::EventsController::FireHealthIncreased(); }
};

}  // namespace Calculators
