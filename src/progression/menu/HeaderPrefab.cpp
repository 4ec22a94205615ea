/*
 * Keeps the header's currency labels current and opens the pop-ups behind its buttons. OnEnable
 * subscribes to the currency events and the clicks, then fills the labels once; OnDisable drops
 * the subscriptions. Credit and gem events redraw all three labels, while the two rod events
 * redraw just the electricity. Labels and buttons that are not wired are skipped.
 */
#include "progression/menu/HeaderPrefab.h"

#include "core/events/EventsController.h"
#include "core/text/GameTextController.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/PlutoniumRodsTextController.h"
#include "round/PlutoniumRodsEventsController.h"

namespace Progression {

using Core::EventsController;
using Core::GameTextController;
using Round::PlutoniumRodsEventsController;

void HeaderPrefab::OnEnable() {
  onCredits_ = EventsController::CreditsChanged.Subscribe([this] { Refresh(); });
  onGems_ = EventsController::GemsChanged.Subscribe([this] { Refresh(); });
  onRodsSold_ = PlutoniumRodsEventsController::RodsSold.Subscribe([this] { RefreshElectricity(); });
  onElectricity_ =
      PlutoniumRodsEventsController::ElectricityChanged.Subscribe([this] { RefreshElectricity(); });
  if (settings != nullptr) onSettings_ = settings->onClick.Subscribe([this] { OpenSettings(); });
  if (leaderboardButton != nullptr) {
    // The handler reads the template when the button is clicked, so a prefab assigned after
    // OnEnable is still the one that opens.
    onLeaderboard_ =
        leaderboardButton->onClick.Subscribe([this] { Core::SpawnPopUp(leaderBoardSelectPrefab); });
  }
  if (plutoniumRodsButton != nullptr) {
    onRods_ = plutoniumRodsButton->onClick.Subscribe(
        [this] { Core::SpawnPopUp(plutoniumRodLadderPrefab); });
  }
  // The events tell of later changes only, and OnDisable has blanked two of the labels, so the
  // first texts must be set here.
  Refresh();
}

void HeaderPrefab::OnDisable() {
  // The handlers capture this, so they are dropped here to keep a disabled header from being
  // called.
  onCredits_.Reset();
  onGems_.Reset();
  onRodsSold_.Reset();
  onElectricity_.Reset();
  onSettings_.Reset();
  onLeaderboard_.Reset();
  onRods_.Reset();
  // The gems keep their text.
  if (credits != nullptr) credits->SetText("");
  if (electricity != nullptr) electricity->SetText("");
}

void HeaderPrefab::Refresh() {
  if (credits != nullptr) credits->SetText(GameTextController::GetHeaderCredit());
  if (gems != nullptr) gems->SetText(GameTextController::GetHeaderGems());
  RefreshElectricity();
}

void HeaderPrefab::RefreshElectricity() {
  if (electricity != nullptr) {
    electricity->SetText(PlutoniumRodsTextController::GetCurrentElectricity());
  }
}

void HeaderPrefab::OpenSettings() {
  Platform::GameObject* panel = Core::SpawnPopUp(settingsPrefab);
  // The set-up needs a panel, and there is none when the template is empty. The hook is tested
  // too, because calling an empty std::function throws.
  if (panel != nullptr && setupSettingsOutsideRound) setupSettingsOutsideRound(*panel);
}

}  // namespace Progression
