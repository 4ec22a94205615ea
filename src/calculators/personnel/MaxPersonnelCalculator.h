/*
 * Turns round levels and credit levels into the number of workers, one for each level on top of
 * the first. It adds the two level counts itself instead of calling TotalLevel, which keeps extra
 * levels out of the head count. A cash purchase is also announced through an event.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLine.h"

namespace Calculators {

// Upgrade line PersonnelCount.
class MaxPersonnelCalculator : public UpgradeLine<MaxPersonnelCalculator> {
 public:
  static constexpr std::string_view Name = "Personnel";
  static constexpr std::string_view Description = "The max personnel active.";
  static constexpr std::int32_t DefaultPersonnelCount = 1;
  static constexpr std::int32_t PersonnelPerLevel = 1;
  static constexpr double BaseCost = 10;
  static constexpr double CostIncreasePerLevel = static_cast<double>(1.25f);
  static constexpr std::int32_t MaxLevel = 100;
  static constexpr double BaseCreditCost = 10;
  static constexpr double CreditCostIncreasePerLevel = static_cast<double>(1.3f);

  // The number of workers to keep: 1 + (R + C). No extra levels, research or multiplier.
  static float TotalPersonnel() {
    // Four round levels and five credit levels give 1 + 9 = 10. The count is returned as a float,
    // so a caller that needs an integer must convert it.
    return static_cast<float>(DefaultPersonnelCount) +
           (RoundLevel() + CreditLevel()) * static_cast<float>(PersonnelPerLevel);
  }

  // What UpgradeLine reads.
  static constexpr float Core::CreditUpgradesModel::*LevelField =
      &Core::CreditUpgradesModel::MaxPersonnelUpgradeLevel;
  static void RaiseCashBuyEvents() {
    Core::EventsController::FireInRoundPersonnelMaxPersonnelUpgraded();
  }
};

}  // namespace Calculators
