/*
 * Opens the round view through the menu's controller, doing nothing while no controller exists,
 * and spawns the two round-end panels as pop-ups from their shared templates.
 */
#include "round/panels/RoundPanelScreens.h"

#include "core/ui/PopUpRoot.h"
#include "progression/menu/UIController.h"
#include "round/panels/RoundPanels.h"

namespace Round {

void RoundPanelScreens::ShowRoundView() {
  if (auto* ui = Progression::UIController::Instance) ui->StartRound();
}

void RoundPanelScreens::ShowRoundOver() { Core::SpawnPopUp(RoundOverTemplate()); }

void RoundPanelScreens::ShowTierPromotion() { Core::SpawnPopUp(TierPromotionTemplate()); }

}  // namespace Round
