#pragma once

namespace Round {

// Where the round controller hands the round's scores at every round's end: the
// leaderboard layer. SubmitScores runs first thing in the round's end, before the
// round's values are reset, and must not wait for the backend. The sink keeps the
// dead-worker count itself (every PersonnelDied adds 1, every ReviveEvent sets it to
// 0) and reads the credits and cash grown in this round from CreditsController and
// MoneyController.
class IRoundScoreSink {
 public:
  virtual ~IRoundScoreSink() = default;
  virtual void SubmitScores() = 0;
};

}  // namespace Round
