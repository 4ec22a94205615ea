#pragma once

#include <cstdint>

#include "core/save/SaveGameController.h"

namespace Round {

// Tiers: the selected tier multiplies every growth rate of a round; a round in the
// highest tier that lasts longer than 600 x (highest tier + 1) s unlocks the next tier
// and pays 50 x the new tier in gems. Everything is read afresh from the save.
class TierController {
 public:
  static constexpr std::int32_t SecondsPerTierLevel = 600;
  static constexpr std::int32_t GemsAwardedPerTier = 50;
  static constexpr double TierCreditBonusPerTier = 1.5;
  static constexpr double TierMoneyBonusPerTier = 1.5;
  static constexpr double TierRadiationBonusPerTier = 1.5;
  static constexpr double TierReactorHeatBonusPerTier = 1.5;

  // The tier being played, from the save.
  static double CurrentTier() { return Core::SaveGameController::GetCurrentTierSelected(); }

  static double HighestTier() { return Core::SaveGameController::GetHighestTier(); }
  static double SecondsNeededForNextTier() {
    return SecondsPerTierLevel + HighestTier() * SecondsPerTierLevel;
  }
  static double GemsEarnedForTierPromotion() { return HighestTier() * GemsAwardedPerTier; }
  static bool EligbleForTierReward() { return CurrentTier() == HighestTier(); }
  static bool AtTierZero() { return CurrentTier() == 0; }

  // The landing page's tier choice: one step while the step stays within 0 and the
  // highest tier; false and no change otherwise.
  static bool MoveToNextTier();
  static bool MoveToPreviousTier();
  // At a round's end, after its statistics are written: promotes when the highest tier
  // was played for longer than SecondsNeededForNextTier (the selected tier stays),
  // pays the new tier's gems (GemsChanged) and raises NewTierUnlocked.
  static bool CheckNextTier();

  // Growth factors: 1 + 1.5 x the selected tier.
  static double TierReactorBonus() { return 1.0 + TierReactorHeatBonusPerTier * CurrentTier(); }
  static double TierMoneyBonus() { return 1.0 + TierMoneyBonusPerTier * CurrentTier(); }
  static double TierRadiationBonus() { return 1.0 + TierRadiationBonusPerTier * CurrentTier(); }
  static double TierCreditBonus() { return 1.0 + TierCreditBonusPerTier * CurrentTier(); }
};

}  // namespace Round
