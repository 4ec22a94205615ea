#pragma once

#include <vector>

#include "backend/leaderboards/LeaderBoardModels.h"
#include "backend/ui/LeaderboardRows.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Backend::Leaderboards {
class LeaderBoardLocalDataModel;
}

namespace Backend {

class LeaderboardLineItemPrefab;

// A board's panel: its title and one row per entry, at least 21 rows.
class LeaderboardPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::GameObject* spawnArea = nullptr;
  Platform::Prefab leaderboardLineItemPrefab;
  Platform::Label* leaderboardName = nullptr;
  std::vector<LeaderboardLineItemPrefab*> spawnedRanks;
  std::vector<Backend::Leaderboards::HighScoreModel> highScore;
  Backend::Leaderboards::LeaderBoardLocalDataModel* leaderBoardLocalDataModel = nullptr;

  LeaderboardPrefab() { spawnedRanks.reserve(LeaderboardRows::kMinimumRows); }

  // Shows the board: its title at once, its rows when its cached read answers. An
  // answer that comes after the panel was closed, reused or set up again, or after its
  // scene was unloaded, is dropped.
  void Setup(Backend::Leaderboards::LeaderBoardLocalDataModel& board);
  // Returns the rows, then the panel, to the pool.
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill(const std::vector<Backend::Leaderboards::HighScoreModel>& entries);

  ShowGeneration generation_;
  Platform::Subscription closeClick_;
};

}  // namespace Backend
