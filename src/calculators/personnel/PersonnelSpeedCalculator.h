/*
 * Computes the run speed from levels and research, then applies the game-speed factor held by the
 * save controller. UpgradeLine adds up the levels and reads the constants and the saved-level
 * field from this class. Since the result already contains the game-speed factor, a caller that
 * multiplies by it again applies it twice.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"
#include "calculators/research/ResearchRunSpeedCalculator.h"

namespace Calculators {

// Upgrade line RunSpeed.
class PersonnelSpeedCalculator : public UpgradeLine<PersonnelSpeedCalculator> {
 public:
  static constexpr std::string_view Name = "Speed";
  static constexpr std::string_view Description = "How fast your personnel run.";
  static constexpr float DefaultSpeed = 3.0f;
  static constexpr float SpeedPerLevel = 0.02f;
  static constexpr double BaseCost = 7;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.1f);
  static constexpr std::int32_t MaxLevel = 500;
  static constexpr double BaseCreditCost = 5;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.18f);

  // Run speed, with the saved game-speed factor.
  static float TotalSpeed() {
    // Fifty levels give 3 + 1 = 4; a saved factor of 1.5 makes it 6. Unlike extra levels, no
    // effect percentage enters here.
    return (DefaultSpeed + SpeedPerLevel * TotalLevel()) *
           Calculators::ResearchRunSpeedCalculator::CurrentResearchMultiplier() *
           Core::SaveGameController::GetSpeedUpTime();
  }
  static float CashSpeed() { return CashPart(); }
  static float CreditSpeed() { return CreditPart(); }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::SpeedLevel;
  static constexpr float EffectPerLevel = SpeedPerLevel;
  static float& ExtraLevels() { return Effects::PlusSpeed; }
};

}  // namespace Calculators
