#pragma once

#include "core/save/SaveGameController.h"

namespace Assets::Scripts::Controllers::RoundControllers {

// Tiers: the selected tier multiplies every growth rate of a round.
class TierController {
 public:
  static constexpr double TierCreditBonusPerTier = 1.5;
  static constexpr double TierMoneyBonusPerTier = 1.5;
  static constexpr double TierRadiationBonusPerTier = 1.5;
  static constexpr double TierReactorHeatBonusPerTier = 1.5;

  // The tier being played, from the save.
  static double CurrentTier() {
    return QuorvaneStudioBoilerPlate::Controllers::SaveGameController::GetCurrentTierSelected();
  }

  // Growth factors: 1 + 1.5 x the selected tier.
  static double TierReactorBonus() { return 1.0 + TierReactorHeatBonusPerTier * CurrentTier(); }
  static double TierMoneyBonus() { return 1.0 + TierMoneyBonusPerTier * CurrentTier(); }
  static double TierRadiationBonus() { return 1.0 + TierRadiationBonusPerTier * CurrentTier(); }
  static double TierCreditBonus() { return 1.0 + TierCreditBonusPerTier * CurrentTier(); }
};

}  // namespace Assets::Scripts::Controllers::RoundControllers
