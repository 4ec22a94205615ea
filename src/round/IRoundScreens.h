#pragma once

namespace Round {

// The screens the round controller opens. The round's screens implement it; each
// call does its work at once.
class IRoundScreens {
 public:
  virtual ~IRoundScreens() = default;
  // A round started: show the round view, hide the main menu.
  virtual void ShowRoundView() = 0;
  // The round ended: take the round-over panel from the pool under the pop-up root.
  // It runs inside the round's end after the resets, so the selected tier's
  // LastTimePlayed and CreditsController::GetCreditsEarnedLastRound() hold the round
  // just ended.
  virtual void ShowRoundOver() = 0;
  // The round earned a tier promotion (shown above the round-over panel).
  virtual void ShowTierPromotion() = 0;
};

}  // namespace Round
