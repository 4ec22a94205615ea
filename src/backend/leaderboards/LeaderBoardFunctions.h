#pragma once

#include <string>
#include <vector>

#include "backend/leaderboards/LeaderBoardModels.h"
#include "platform/engine/Pending.h"

namespace Backend::Leaderboards {

// The game's online boards, reached only through two cloud functions.
class LeaderBoardFunctions {
 public:
  static inline const std::string gameName = "Ovrelux";
  static inline const std::string SubmitScoreFunction = "SubmitScore";
  static inline const std::string GetLeaderboardFunction = "GetLeaderboard";

  // Sends one score to one board, under the player's score name, without waiting. The
  // caller never hears the outcome: every failure (not signed in included) is dropped
  // without a log record. A score that is not a finite number is not sent at all.
  static void SubmitScore(double score, const std::string& leaderBoardName);
  // One board's entries. Never fails: not signed in, an error answer, a result flagged
  // too large, a missing or unreadable result all give an empty list.
  static Platform::Pending<std::vector<HighScoreModel>> GetLeaderBoard(std::string leaderBoardName);
};

}  // namespace Backend::Leaderboards
