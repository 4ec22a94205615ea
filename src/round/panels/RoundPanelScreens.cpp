/*
 * Forwards each screen request to its place: the round view is skipped when no UIController
 * exists, while both panels are spawned from their templates as pop-ups.
 */
#include "round/panels/RoundPanelScreens.h"

#include "core/ui/PopUpRoot.h"
#include "progression/menu/UIController.h"
#include "round/panels/RoundPanels.h"

namespace Assets::Scripts::UI::RoundOver {

void RoundPanelScreens::ShowRoundView() {
  if (auto* ui = Controllers::UIController::Instance) ui->StartRound();
}

void RoundPanelScreens::ShowRoundOver() { SpawnPopUp(RoundOverTemplate()); }

void RoundPanelScreens::ShowTierPromotion() { SpawnPopUp(TierPromotionTemplate()); }

}  // namespace Assets::Scripts::UI::RoundOver
