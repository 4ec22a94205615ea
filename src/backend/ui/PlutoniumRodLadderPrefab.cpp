/*
 * Drives the rods screen and its two pop-ups. Opening the screen wires its buttons, picks the rods
 * board, writes the texts and starts a ladder fill. A purchase rewrites the texts only, while a
 * sale refreshes texts and ladder. The confirmation pop-up has no link to the screen: it calls
 * SellRods on the controller, and the screen learns of a sale through the RodsSold event. Ladder
 * answers can come late, so they are matched against generation_ before they touch the screen.
 */
#include "backend/ui/PlutoniumRodLadderPrefab.h"

#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/leaderboards/LeaderBoardLocalDataModel.h"
#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "core/ui/PopUpRoot.h"
#include "core/utilities/PoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/PlutoniumRodsTextController.h"
#include "round/PlutoniumRodsController.h"
#include "round/PlutoniumRodsEventsController.h"

namespace Backend {
namespace {

using Backend::Leaderboards::HighScoreModel;
using Backend::Leaderboards::LeaderBoardController;
using Progression::PlutoniumRodsTextController;
using Round::PlutoniumRodsController;
using Round::PlutoniumRodsEventsController;
using Entries = std::vector<HighScoreModel>;

// Skips a null label, so a layout may leave out a readout.
void Write(Platform::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void PlutoniumRodLadderPrefab::OnEnable() {
  generation_.Next();
  // The event does not belong to this screen, so OnDisable has to reset the subscription;
  // otherwise a sale would refill a ladder that is no longer shown.
  onSold_ = PlutoniumRodsEventsController::RodsSold.Subscribe([this] {
    FillLadder();
    WriteTexts();
  });
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
  if (questionButton) {
    questionClick_ = questionButton->onClick.Subscribe(
        [this] { Core::SpawnPopUp(plutoniumRodLadderExplainPrefab); });
  }
  if (buyRodsButton) {
    buyClick_ = buyRodsButton->onClick.Subscribe([this] {
      auto* rods = PlutoniumRodsController::Instance;
      // The texts, with the price of the next rod, are rewritten only when BuyRod reports success.
      if (rods && rods->BuyRod()) WriteTexts();
    });
  }
  if (sellRodsButton) {
    sellClick_ = sellRodsButton->onClick.Subscribe(
        [this] { Core::SpawnPopUp(plutoniumRodSellRodsConfirmPrefab); });
  }
  // Looked up again at each opening and set before FillLadder, which reads it. Without a
  // controller it is null: the texts are still written, but the ladder stays empty.
  leaderBoardLocalDataModel =
      LeaderBoardController::Instance ? &LeaderBoardController::Instance->mostRods : nullptr;
  WriteTexts();
  FillLadder();
}

void PlutoniumRodLadderPrefab::OnDisable() {
  generation_.Next();
  onSold_.Reset();
  closeClick_.Reset();
  questionClick_.Reset();
  buyClick_.Reset();
  sellClick_.Reset();
  // The price keeps its text.
  for (Platform::Label* label : {rodsOwned, electricityOwned, heatBonus, moneyBonus}) {
    Write(label, "");
  }
}

void PlutoniumRodLadderPrefab::WriteTexts() {
  Write(rodsOwned, PlutoniumRodsTextController::GetRodsOwned());
  Write(electricityOwned, PlutoniumRodsTextController::GetPendingElectricityOwned());
  Write(heatBonus, PlutoniumRodsTextController::GetHeatBonus());
  Write(moneyBonus, PlutoniumRodsTextController::GetMoneyBonus());
  Write(rodsCost, PlutoniumRodsTextController::GetRodCost());
}

void PlutoniumRodLadderPrefab::FillLadder() {
  PoolExtensions::DespawnList(spawnedRanks);
  // Taken before the null check, so even a call that starts no read outdates the one before. On a
  // new screen OnEnable makes the number 1 and its fill 2; a sale then starts fill 3, and an
  // answer carrying 2 is dropped even if it comes last.
  const std::uint64_t fill = generation_.Next();
  if (leaderBoardLocalDataModel == nullptr) return;
  // The callback holds this reference instead of a plain pointer, because the read may answer
  // after the screen is destroyed.
  const Platform::ObjectRef<PlutoniumRodLadderPrefab> screen(this);
  leaderBoardLocalDataModel->GetLeaderBoardData().Then(
      [screen, fill](const Platform::Pending<Entries>& read) {
        PlutoniumRodLadderPrefab* self = screen.get();
        if (self == nullptr || self->gameObject()->isDestroying() ||
            !self->generation_.IsCurrent(fill)) {
          return;
        }
        // Tested after the checks above, so a failure is logged only for the fill still wanted.
        // The ladder then stays empty, as its rows were returned before the read began.
        if (!read.succeeded()) {
          Platform::Debug::LogException(read.failure());
          return;
        }
        self->highScore = read.value();
        LeaderboardRows::Fill(self->spawnArea, self->leaderboardLineItemPrefab, self->spawnedRanks,
                              self->highScore);
      });
}

void PlutoniumRodLadderPrefab::Close() {
  PoolExtensions::DespawnList(spawnedRanks);
  Platform::ObjectPool::Despawn(gameObject());
}

void PlutoniumRodSellRodsConfirmPrefab::OnEnable() {
  if (closeButton) {
    closeClick_ =
        closeButton->onClick.Subscribe([this] { Platform::ObjectPool::Despawn(gameObject()); });
  }
  if (sellRodsButton) {
    sellClick_ = sellRodsButton->onClick.Subscribe([this] {
      // Without a controller nothing is sold, yet the pop-up still closes.
      if (auto* rods = PlutoniumRodsController::Instance) rods->SellRods();
      Platform::ObjectPool::Despawn(gameObject());
    });
  }
}

void PlutoniumRodSellRodsConfirmPrefab::OnDisable() {
  closeClick_.Reset();
  sellClick_.Reset();
}

void PlutoniumRodLadderExplainPrefab::OnEnable() {
  if (closeButton) {
    closeClick_ =
        closeButton->onClick.Subscribe([this] { Platform::ObjectPool::Despawn(gameObject()); });
  }
}

void PlutoniumRodLadderExplainPrefab::OnDisable() { closeClick_.Reset(); }

}  // namespace Backend
