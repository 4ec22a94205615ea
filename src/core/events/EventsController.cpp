#include "core/events/EventsController.h"

#include "platform/engine/StaticRegistry.h"

namespace Core {

constinit EventsController::GameEvent EventsController::ReactorDead;
constinit EventsController::GameEvent EventsController::InRoundPersonnelMaxPersonnelUpgraded;
constinit EventsController::GameEvent EventsController::CreditsChanged;
constinit EventsController::GameEvent EventsController::GemsChanged;
constinit EventsController::GameEvent EventsController::InRoundPersonnelUpgraded;
constinit EventsController::GameEvent EventsController::RoundRestarted;
constinit EventsController::GameEvent EventsController::HealthIncreased;
constinit EventsController::GameEvent EventsController::ResearchStarted;
constinit EventsController::GameEvent EventsController::ResearchFinished;
constinit EventsController::GameEvent EventsController::ResearchFinishedUpdateCreditUpgrades;
constinit EventsController::GameEvent EventsController::ResearchFinishedUpdateMoneyUpgrades;
constinit EventsController::GameEvent EventsController::NewResearchUnlocked;
constinit EventsController::GameEvent EventsController::GemPowerupPurchased;
constinit EventsController::GameEvent EventsController::ReviveEvent;
constinit EventsController::GameEvent EventsController::NewTierUnlocked;
constinit EventsController::ResearchSlotEvent EventsController::OpenResearchSelected;
constinit EventsController::GameEvent EventsController::PersonnelDied;
constinit EventsController::ResearchSlotEvent EventsController::ActiveResearchClicked;
constinit EventsController::ResearchSlotEvent EventsController::SetupNotification;
constinit EventsController::FooterEvent EventsController::FooterButtonClicked;
constinit EventsController::InRoundFooterEvent EventsController::InRoundFooterButtonClicked;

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

namespace {
const bool registered = Platform::StaticRegistry::Register(&EventsController::ResetStatics);
}  // namespace

}  // namespace Core
