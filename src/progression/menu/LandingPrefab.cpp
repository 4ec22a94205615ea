/*
 * Runs the landing page: it wires the buttons, fills the labels and passes taps on to the round,
 * tier and currency code. The selected tier lives in the save, not here, so the tier buttons
 * change it through TierController and then redraw from it. OnEnable and OnDisable form a pair
 * that sets up and drops the click subscriptions. Labels and buttons may be left unwired; the two
 * small helpers absorb the null pointers.
 */
#include "progression/menu/LandingPrefab.h"

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "core/text/TextController.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "round/CreditsController.h"
#include "round/RoundController.h"
#include "round/TierController.h"

namespace Progression {

using Core::EventsController;
using Core::GameTextController;
using Core::SaveGameController;
using Core::TextController;
using Round::CreditsController;
using Round::RoundController;
using Round::TierController;

namespace {

void SetText(Platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

Platform::Subscription OnClick(Platform::Button* button, std::function<void()> handler) {
  // A missing button yields an empty subscription, so OnDisable can reset it like the others.
  if (button == nullptr) return {};
  return button->onClick.Subscribe(std::move(handler));
}

}  // namespace

void LandingPrefab::OnEnable() {
  onCredits_ = OnClick(addhundredCredits, [this] { AddCredits(); });
  onGems_ = OnClick(addhundredGems, [this] { AddGems(); });
  onStart_ = OnClick(startButton, [this] { StartRound(); });
  onTutorial_ = OnClick(betaTutorialButton, [this] { OpenTutorial(); });
  ShowStatistics();
  ShowTierTexts();
  CheckTierButtons();
  onLastTier_ = OnClick(lastTierButton, [this] { PreviousTier(); });
  onNextTier_ = OnClick(nextTierButton, [this] { NextTier(); });
  // A hint is picked only while the label is empty, so the first pick stays when the page is
  // enabled again. The upper bound must be exclusive for the index to fit: with 3 hints, Range(0,
  // 3) may give 0, 1 or 2.
  if (tipOfTheDay != nullptr && tipOfTheDay->text().empty() && !hints.empty()) {
    const int index = Platform::Random::Range(0, static_cast<int>(hints.size()));
    tipOfTheDay->SetText(hints[static_cast<std::size_t>(index)]);
  }
}

void LandingPrefab::OnDisable() {
  onCredits_.Reset();
  onGems_.Reset();
  onStart_.Reset();
  onTutorial_.Reset();
  onLastTier_.Reset();
  onNextTier_.Reset();
  // The tier texts and the hint stay.
  SetText(totalTimePlayed, "");
  SetText(longestTimePlayed, "");
  SetText(lastTimePlayed, "");
}

void LandingPrefab::ShowStatistics() {
  const auto stats = SaveGameController::GetStatsModel();
  SetText(totalTimePlayed, TextController::GetTime(stats->TotalTimePlayed));
  SetText(longestTimePlayed, TextController::GetTime(stats->LongestTimePlayed));
  SetText(lastTimePlayed, TextController::GetTime(stats->LastTimePlayed));
}

void LandingPrefab::ShowTierTexts() {
  SetText(currentTierText, GameTextController::GetTierText(TierController::CurrentTier()));
  SetText(nextTierUnlocked,
          GameTextController::GetNexTierText(TierController::SecondsNeededForNextTier()));
  // The play times belong to the selected tier, so they have to be redrawn along with its name.
  ShowStatistics();
}

void LandingPrefab::CheckTierButtons() {
  // Next is locked at the highest tier and previous at tier 0. With 3 as the highest, tier 0
  // offers just next, 1 and 2 offer both, and 3 offers just previous; with 0 as the highest, both
  // are locked.
  const double selected = SaveGameController::GetCurrentTierSelected();
  if (nextTierButton != nullptr) {
    nextTierButton->SetInteractable(selected != SaveGameController::GetHighestTier());
  }
  if (lastTierButton != nullptr) lastTierButton->SetInteractable(selected != 0);
}

void LandingPrefab::NextTier() {
  if (TierController::MoveToNextTier()) ShowTierTexts();
  // Runs after a refused move as well, so the buttons match the saved tier either way.
  CheckTierButtons();
}

void LandingPrefab::PreviousTier() {
  if (TierController::MoveToPreviousTier()) ShowTierTexts();
  CheckTierButtons();
}

void LandingPrefab::StartRound() {
  // Does nothing while the scene has no round controller.
  if (auto* round = RoundController::Instance) round->StartRound();
}

void LandingPrefab::OpenTutorial() { Core::SpawnPopUp(tempBetaTutorialPrefab); }

void LandingPrefab::AddCredits() { CreditsController::AddCredits(kDeveloperAmount); }

void LandingPrefab::AddGems() {
  SaveGameController::AddToGems(kDeveloperAmount);
  // The gems go straight into the save, so the event is fired here, after the addition, for
  // listeners such as the header to read the new total.
  EventsController::FireGemsChanged();
}

}  // namespace Progression
