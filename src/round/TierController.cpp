/*
 * Moves the selected tier one step at a time and raises the highest tier after a long enough
 * round.
 */
#include "round/TierController.h"

#include "core/events/EventsController.h"
#include "core/gems/GemController.h"

namespace Round {

using Core::SaveGameController;

bool TierController::MoveToNextTier() {
  if (!(CurrentTier() < HighestTier())) return false;
  SaveGameController::SetCurrentSelectedTier(CurrentTier() + 1);
  return true;
}

bool TierController::MoveToPreviousTier() {
  if (!(CurrentTier() > 0)) return false;
  SaveGameController::SetCurrentSelectedTier(CurrentTier() - 1);
  return true;
}

bool TierController::CheckNextTier() {
  if (!EligbleForTierReward()) return false;
  const double lastRound = SaveGameController::GetStatsModel()->LastTimePlayed;
  // At highest tier 2 the bar is 600 + 2 x 600 = 1800 s, and exactly 1800 s is not enough.
  if (!(lastRound > SecondsNeededForNextTier())) return false;
  SaveGameController::AddToHighestTier(1);
  // Must follow the raise: going from tier 0 to 1 pays 50 gems, but would pay 0 before it.
  Core::GemController::AddToGems(GemsEarnedForTierPromotion());
  Core::EventsController::FireNewTierUnlocked();
  return true;
}

}  // namespace Round
