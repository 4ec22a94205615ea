#pragma once

#include "backend/BackendState.h"
#include "platform/engine/MulticastEvent.h"

namespace Backend::Leaderboards {

// The boards' event hub: LeaderboardUpdated says that a board's entries changed.
class LeaderBoardEvents {
 public:
  static inline Platform::MulticastEvent<>& LeaderboardUpdated =
      backendState.events.LeaderboardUpdated;

  // Raises LeaderboardUpdated when it has subscribers, else nothing.
  static void FireLeaderboardUpdated() { LeaderboardUpdated.Raise(); }

  static void ResetStatics() { LeaderboardUpdated.Clear(); }
};

}  // namespace Backend::Leaderboards
