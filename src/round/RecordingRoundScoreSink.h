#pragma once

#include <vector>

#include "platform/engine/MulticastEvent.h"
#include "round/IRoundScoreSink.h"

namespace Round {

// The score sink used until the leaderboard layer installs its own: counts dead
// workers as the leaderboard layer does and records each submission.
class RecordingRoundScoreSink : public IRoundScoreSink {
 public:
  struct Scores {
    double personnelKilled = 0;
    double creditsEarned = 0;
    double cashEarned = 0;
    bool operator==(const Scores&) const = default;
  };

  RecordingRoundScoreSink();
  void SubmitScores() override;

  double deadPersonnel = 0;
  std::vector<Scores> submitted;

 private:
  Platform::Subscription onDied_;
  Platform::Subscription onRevive_;
};

}  // namespace Round
