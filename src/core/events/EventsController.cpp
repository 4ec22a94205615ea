/*
 * Drops the handlers of the hub's events one event at a time.
 */
#include "core/events/EventsController.h"

namespace Core {

// The list is written out by hand, so an event added to the class needs its own Clear here, or its
// handlers survive this call.
void EventsController::ResetStatics() {
  ReactorDead.Clear();
  InRoundPersonnelMaxPersonnelUpgraded.Clear();
  CreditsChanged.Clear();
  GemsChanged.Clear();
  InRoundPersonnelUpgraded.Clear();
  RoundRestarted.Clear();
  HealthIncreased.Clear();
  ResearchStarted.Clear();
  ResearchFinished.Clear();
  ResearchFinishedUpdateCreditUpgrades.Clear();
  ResearchFinishedUpdateMoneyUpgrades.Clear();
  NewResearchUnlocked.Clear();
  GemPowerupPurchased.Clear();
  ReviveEvent.Clear();
  NewTierUnlocked.Clear();
  OpenResearchSelected.Clear();
  PersonnelDied.Clear();
  ActiveResearchClicked.Clear();
  SetupNotification.Clear();
  FooterButtonClicked.Clear();
  InRoundFooterButtonClicked.Clear();
}

}  // namespace Core
