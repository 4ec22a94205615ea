#pragma once

#include <memory>

#include "round/IRodsBoardService.h"
#include "round/IRoundScoreSink.h"

namespace Backend::Leaderboards {

// The round's scores, sent to the online boards at every round's end.
std::shared_ptr<Round::IRoundScoreSink> MakeRoundScoreSink();
// The rods bought, sent to the rods board, and the sale's cloud call with the removal
// of the player's own entry from the cached rods board.
std::shared_ptr<Round::IRodsBoardService> MakeRodsBoardService();

// Sends the rods owned to the rods board after an e-mail sign-in.
void WireLeaderBoardServices();

}  // namespace Backend::Leaderboards
