/*
 * Copies the play time and credits at the moment of opening, so RoundOver must write its
 * statistics before calling ShowRoundOver.
 */
#include "round/RecordingRoundScreens.h"

#include "core/save/SaveGameController.h"
#include "round/CreditsController.h"

namespace Round {

void RecordingRoundScreens::ShowRoundOver() {
  ++roundOversShown;
  lastTimePlayed = Core::SaveGameController::GetStatsModel()->LastTimePlayed;
  creditsEarnedLastRound = Round::CreditsController::GetCreditsEarnedLastRound();
}

}  // namespace Round
