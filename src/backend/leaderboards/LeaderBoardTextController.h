#pragma once

#include <string>
#include <string_view>

namespace Backend::Leaderboards {

// The titles of the three round boards, over one shared text builder.
class LeaderBoardTextController {
 public:
  static inline const std::string leaderBoard_mostCredits = "Most Credits";
  static inline const std::string leaderBoard_mostMoney = "Most Money";
  static inline const std::string leaderBoard_mostPersonnelKilled = "Most Personnel \"Retired\"";
  static inline const std::string totalPlayers = "Total Players: {0}";

  // The shared builder holding the board's title; empty for any other board (the rods
  // board included). The next call reuses the builder.
  static const std::string& GetLeaderBoardName(std::string_view leaderBoardName);
  // The shared builder holding "Total Players: " and the count.
  static const std::string& GetTotalPlayersText(long long count);
};

}  // namespace Backend::Leaderboards
