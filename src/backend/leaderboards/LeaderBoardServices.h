#pragma once

namespace Backend::Leaderboards {

// Connects the round and the rods to the online boards: the round's scores at every
// round's end, the rods bought, the sale's cloud call with the removal of the player's
// own entry from the cached rods board, and the rods owned after an e-mail sign-in.
// Until this runs, the round and the rods use their stand-ins.
void WireLeaderBoardServices();

}  // namespace Backend::Leaderboards
