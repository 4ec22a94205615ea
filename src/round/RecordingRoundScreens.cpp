/*
 * Counts the screens opened and, for the round-over panel, copies the values it would read at that
 * moment, so later changes leave them untouched.
 */
#include "round/RecordingRoundScreens.h"

#include "core/save/SaveGameController.h"
#include "round/CreditsController.h"

namespace Round {

void RecordingRoundScreens::ShowRoundOver() {
  ++roundOversShown;
  lastTimePlayed =
      Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController::GetStatsModel()
          ->LastTimePlayed;
  creditsEarnedLastRound = Assets::Scripts::Controllers::RoundControllers::CreditsController::
      GetCreditsEarnedLastRound();
}

}  // namespace Round
