/*
 * Shows one board in a pooled panel. Setup writes the title, returns the old rows and asks the
 * board for its entries; the answer goes through Fill to LeaderboardRows. As it may come late,
 * each Setup takes a number from generation_, and showing or hiding the panel takes a further one.
 * Setup therefore belongs after OnEnable, which would drop a fill still waiting.
 */
#include "backend/ui/LeaderboardPrefab.h"

#include "backend/leaderboards/LeaderBoardLocalDataModel.h"
#include "backend/leaderboards/LeaderBoardTextController.h"
#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "core/utilities/PoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Backend {

using Backend::Leaderboards::HighScoreModel;
using Backend::Leaderboards::LeaderBoardLocalDataModel;
using Backend::Leaderboards::LeaderBoardTextController;
using Entries = std::vector<HighScoreModel>;

void LeaderboardPrefab::Setup(LeaderBoardLocalDataModel& board) {
  leaderBoardLocalDataModel = &board;
  if (leaderboardName) {
    leaderboardName->SetText(LeaderBoardTextController::GetLeaderBoardName(board.LeaderBoardName));
  }
  // The rows of an earlier fill go at once; a fill still waiting is dropped.
  PoolExtensions::DespawnList(spawnedRanks);
  // If this yields 5 and the panel is then closed, OnDisable moves the counter to 6 and the answer
  // carrying 5 is ignored.
  const std::uint64_t fill = generation_.Next();
  const Platform::ObjectRef<LeaderboardPrefab> panel(this);
  board.GetLeaderBoardData().Then([panel, fill](const Platform::Pending<Entries>& read) {
    LeaderboardPrefab* self = panel.get();
    // The null test must come first, as the other tests read through self. A failed read leaves
    // the title with no rows at all, not even blank ones.
    if (self == nullptr || self->gameObject()->isDestroying() ||
        !self->generation_.IsCurrent(fill) || !read.succeeded()) {
      return;
    }
    self->highScore = read.value();
    self->Fill(self->highScore);
  });
}

void LeaderboardPrefab::Fill(const Entries& entries) {
  LeaderboardRows::Fill(spawnArea, leaderboardLineItemPrefab, spawnedRanks, entries);
}

void LeaderboardPrefab::Close() {
  PoolExtensions::DespawnList(spawnedRanks);
  Platform::ObjectPool::Despawn(gameObject());
}

void LeaderboardPrefab::OnEnable() {
  generation_.Next();
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

void LeaderboardPrefab::OnDisable() {
  generation_.Next();
  closeClick_.Reset();
  leaderBoardLocalDataModel = nullptr;
}

}  // namespace Backend
