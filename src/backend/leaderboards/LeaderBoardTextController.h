#pragma once

#include <string>
#include <string_view>

namespace Backend::Leaderboards {

// The titles of the three round boards.
class LeaderBoardTextController {
 public:
  static inline const std::string leaderBoard_mostCredits = "Most Credits";
  static inline const std::string leaderBoard_mostMoney = "Most Money";
  static inline const std::string leaderBoard_mostPersonnelKilled = "Most Personnel \"Retired\"";
  static inline const std::string totalPlayers = "Total Players: {0}";

  // The board's title; empty for any other board (the rods board included).
  static std::string GetLeaderBoardName(std::string_view leaderBoardName);
  // "Total Players: " and the count.
  static std::string GetTotalPlayersText(long long count);
};

}  // namespace Backend::Leaderboards
