/*
 * Runs the panel shown after a round: the result texts, the credit bonus and the paid automatic
 * restart. Enabling it fills the texts and picture, subscribes to the controls and gives the
 * reward. If auto-play is on and can be paid for, a countdown then runs in Update and ends in
 * Retry. Retry and Home both hand the panel back to the object pool, and disabling clears its
 * texts and subscriptions for the next use.
 */
#include "round/panels/RoundOverPrefab.h"

#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "progression/menu/UIController.h"
#include "round/CreditsController.h"
#include "round/PlutoniumRodsController.h"
#include "round/RoundController.h"

namespace Round {

using Core::GameTextController;
using Core::SaveGameController;
using Progression::UIController;
using Round::PlutoniumRodsController;

namespace {

const bool registered = Platform::StaticRegistry::Register(&RoundOverPrefab::ResetStatics);

RoundController* Round() { return RoundController::Instance; }

void SetText(Platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void RoundOverPrefab::GiveRoundOverCreditBonus() {
  CreditsController::AddCredits(0.5 * CreditsController::GetCreditsEarnedLastRound());
}

void RoundOverPrefab::OnEnable() {
  // Without a controller the round counts as a meltdown.
  const bool quit =
      Round() != nullptr && Round()->lastRoundEnding == RoundController::RoundEnding::Quit;
  SetText(title, quit ? kQuitTitle : kMeltdownTitle);
  if (reactorImage != nullptr) {
    reactorImage->SetSprite(Platform::Sprites::Get(quit ? "reactor/state1" : "reactor/dead"));
  }
  // With auto-play already on, this pays for the restart and starts the countdown without a click.
  ToggleAutoStart(Round() != nullptr && Round()->GetAutoPlay());
  if (autoPlay != nullptr) {
    onToggle_ = autoPlay->onValueChanged.Subscribe([this](bool state) { ToggleAutoStart(state); });
  }
  if (homeButton != nullptr) onHome_ = homeButton->onClick.Subscribe([this] { Home(); });
  if (retryButton != nullptr) onRetry_ = retryButton->onClick.Subscribe([this] { Retry(); });
  SetText(timeSurvivedText,
          GameTextController::GetLastTimeRun(SaveGameController::GetStatsModel()->LastTimePlayed));
  if (watchCreditBonusAd != nullptr) watchCreditBonusAd->SetInteractable(false);
  // A reward hook, when set, takes the place of the plain bonus; the two are never both given.
  if (giveRoundOverReward) {
    giveRoundOverReward();
  } else {
    GiveRoundOverCreditBonus();
  }
  // Earnings plus the half given as bonus: 200 credits earned are shown as 300.
  SetText(creditsEarnedText, GameTextController::GetCreditsEarnedThisRound(
                                 1.5 * CreditsController::GetCreditsEarnedLastRound()));
}

void RoundOverPrefab::ToggleAutoStart(bool state) {
  if (SaveGameController::GetElectricity() >= kAutoRestartCost) {
    // Set without notifying, as a notification would come back into this method through the
    // subscription made in OnEnable.
    if (autoPlay != nullptr) autoPlay->SetIsOnWithoutNotify(state);
    if (Round() != nullptr) Round()->AutoPlayEnabled(state);
    if (state) {
      AutoRestart();
      // Leaves before the reset below, which would wipe out the countdown just started.
      return;
    }
  } else {
    if (Round() != nullptr) Round()->AutoPlayEnabled(false);
    if (autoPlay != nullptr) autoPlay->SetIsOnWithoutNotify(false);
  }
  autoStartTime = 0.0f;
  SetText(autoStartCooldown, "");
}

void RoundOverPrefab::AutoRestart() {
  PlutoniumRodsController* rods = PlutoniumRodsController::Instance;
  // Payment comes at the start of the countdown, not at its end. When it is refused, no countdown
  // is set.
  if (rods != nullptr && rods->TakeElectricity(kAutoRestartCost)) {
    autoStartTime =
        Round() != nullptr ? Round()->autoStartcooldownTimeSeconds : kDefaultAutoStartCooldown;
  }
}

void RoundOverPrefab::Update() {
  if (autoStartTime <= 0.0f) return;
  // Unscaled time, so the countdown also runs while the game's time scale is zero.
  autoStartTime -= Platform::Time::unscaledDeltaTime();
  SetText(autoStartCooldown, GameTextController::GetAutoStartTime(autoStartTime));
  // Catches the frame that crosses zero: 0.01 s left less a 0.02 s frame gives -0.01. The time is
  // zeroed before Retry, so the next Update returns at once and the restart happens once.
  if (autoStartTime <= 0.0f) {
    autoStartTime = 0.0f;
    Retry();
  }
}

void RoundOverPrefab::Retry() {
  if (Round() != nullptr) Round()->Restart();
  Close();
}

void RoundOverPrefab::Home() {
  if (UIController* ui = UIController::Instance) {
    if (ui->roundUI != nullptr) ui->roundUI->SetActive(false);
    if (ui->mainUI != nullptr) ui->mainUI->SetActive(true);
    ui->OpenMainLandingUI();
  }
  Close();
}

// The object is pooled and not destroyed, so OnEnable has to set up whatever the next showing
// needs.
void RoundOverPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void RoundOverPrefab::OnDisable() {
  SetText(autoStartCooldown, "");
  if (autoPlay != nullptr) autoPlay->SetIsOnWithoutNotify(false);
  SetText(timeSurvivedText, "");
  SetText(creditsEarnedText, "");
  // The handlers hold a pointer to this panel; dropping them keeps clicks from reaching it while
  // it is disabled.
  onToggle_.Reset();
  onHome_.Reset();
  onRetry_.Reset();
}

}  // namespace Round
