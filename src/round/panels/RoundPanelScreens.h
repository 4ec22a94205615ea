#pragma once

#include "round/IRoundScreens.h"

namespace Round {

// The screens the round controller opens in the game: the round view through the
// menu's UIController, and the round-over and tier-promotion panels from the pool
// under the pop-up root, in the order the round's end asks for them.
class RoundPanelScreens : public Round::IRoundScreens {
 public:
  void ShowRoundView() override;
  void ShowRoundOver() override;
  void ShowTierPromotion() override;
};

}  // namespace Round
