#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/leaderboards/LeaderBoardModels.h"
#include "platform/DateTime.h"
#include "platform/engine/Pending.h"

namespace Backend::Leaderboards {

// One online board as the game keeps it: the entries last fetched, cached for
// kCacheSeconds after each fetch (a failed one too, which caches an empty board).
class LeaderBoardLocalDataModel {
 public:
  static constexpr double kCacheSeconds = 120.0;

  explicit LeaderBoardLocalDataModel(std::string leaderBoardName);
  LeaderBoardLocalDataModel(const LeaderBoardLocalDataModel&) = delete;
  LeaderBoardLocalDataModel& operator=(const LeaderBoardLocalDataModel&) = delete;

  std::vector<HighScoreModel> leaderBoard;
  Platform::DateTime LastTimeUpdated = Platform::DateTime::MinValue();
  const std::string LeaderBoardName;

  // The board's title (empty for the rods board).
  std::string LeaderBoardDisplayName() const;

  // Sends a score to this board without waiting; the cache is not touched, so the
  // score shows once the cache has run out.
  void SubmitScore(double score) const;
  // The board's entries: the cache while it is at most kCacheSeconds old (a clock set
  // back before the last fetch counts as expired), else a fetch whose list (empty after
  // a failure) is cached from the moment it arrives. Never fails. Two reads before a
  // fetch answers both fetch; the later answer is cached. An answer that arrives after
  // this model is gone completes the read and caches nothing.
  Platform::Pending<std::vector<HighScoreModel>> GetLeaderBoardData();
  // Removes the first entry with this player id (exact comparison); the cache time stays.
  void RemovePlayer(const std::string& playerId);

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Backend::Leaderboards
