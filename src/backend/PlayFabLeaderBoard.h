#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Pending.h"
#include "platform/services/BackendClient.h"

namespace Backend {

// The backend's own statistics boards (player statistics), beside the boards the
// game keeps through its cloud functions. Not gated: the client refuses while it
// holds no session, which gives the refusal's failure or false.
class PlayFabLeaderBoard {
 public:
  static inline const std::vector<std::string> leaderBoardNames = {"Money Made (In Trillions)",
                                                                   "Total Furnace Bonus Percent"};
  // Entries around the player, profile display names included.
  static constexpr int kAroundPlayerCount = 11;

  static std::vector<std::string> GetLeaderboardNames() { return leaderBoardNames; }
  // The board around the player; an error answer fails with the backend's message.
  static Platform::Pending<Platform::GetLeaderboardAroundPlayerResult> GetLeaderBoardAroundPlayer(
      std::string statisticName);
  // Sets the player's statistic; true, or false on an error answer.
  static Platform::Pending<bool> SubmitScore(std::string statisticName, std::int32_t value);
};

}  // namespace Backend
