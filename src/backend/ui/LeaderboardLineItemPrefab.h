#pragma once

#include "backend/leaderboards/LeaderBoardModels.h"
#include "platform/engine/Behaviour.h"

namespace Platform {
class Label;
}

namespace Backend {

// One row of a board: rank, name and score, all in green for the player's own entry
// and white otherwise. A row returned to the pool is blank and white again.
class LeaderboardLineItemPrefab : public Platform::Behaviour {
 public:
  Platform::Label* Rank = nullptr;
  Platform::Label* Name = nullptr;
  Platform::Label* Score = nullptr;

  // Fills the row from the entry; null leaves it as it is (a blank row). The name comes
  // from other players and is shown as plain text, tags and all.
  LeaderboardLineItemPrefab* Setup(const Backend::Leaderboards::HighScoreModel* entry);

  void OnDisable() override;
};

}  // namespace Backend
