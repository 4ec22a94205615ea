#pragma once

#include <cstdint>
#include <vector>

#include "backend/leaderboards/LeaderBoardModels.h"

namespace Platform {
class GameObject;
class Prefab;
}  // namespace Platform

namespace Backend {

class LeaderboardLineItemPrefab;

// The rows of a board under a layout parent, shared by the board panel and the rods
// ladder.
class LeaderboardRows {
 public:
  // A board shows at least this many rows; blank ones fill up a shorter list.
  static constexpr std::size_t kMinimumRows = 21;

  // Replaces the rows in `spawned` with one row per entry, in order, then blank rows up
  // to kMinimumRows.
  static void Fill(Platform::GameObject* spawnArea, const Platform::Prefab& rowTemplate,
                   std::vector<LeaderboardLineItemPrefab*>& spawned,
                   const std::vector<Backend::Leaderboards::HighScoreModel>& entries);

  // A clipped, scrolling column "List" across `panel`, from `top` to `bottom` units off
  // its edges; returns its content, the rows' parent.
  static Platform::GameObject* BuildList(Platform::GameObject* panel, float top, float bottom);
};

// Tells a fill's answer whether it still belongs to the showing it was started for:
// Next() at every showing, hiding and fill; an answer carrying an older number is
// dropped.
class ShowGeneration {
 public:
  std::uint64_t Next() { return ++current_; }
  bool IsCurrent(std::uint64_t generation) const { return generation == current_; }

 private:
  std::uint64_t current_ = 0;
};

}  // namespace Backend
