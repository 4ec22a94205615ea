#pragma once

#include "round/IRoundScreens.h"

namespace Round {

// The round screens used until the screens install their own: records what was
// opened and what the round-over panel would show.
class RecordingRoundScreens : public IRoundScreens {
 public:
  void ShowRoundView() override { ++roundViewsShown; }
  void ShowRoundOver() override;
  void ShowTierPromotion() override { ++tierPromotionsShown; }

  int roundViewsShown = 0;
  int roundOversShown = 0;
  int tierPromotionsShown = 0;
  // What the last round-over panel read: the selected tier's LastTimePlayed and the
  // credits grown in the round just ended.
  float lastTimePlayed = 0;
  double creditsEarnedLastRound = 0;
};

}  // namespace Round
