/*
 * Caches one online board's entries so that repeated reads do not each cost a cloud call.
 * GetLeaderBoardData answers from the list while it is fresh, else starts a fetch whose
 * continuation stores the new list, stamps the time and completes the read.
 */
#include "backend/leaderboards/LeaderBoardLocalDataModel.h"

#include <algorithm>
#include <utility>

#include "backend/leaderboards/LeaderBoardFunctions.h"
#include "backend/leaderboards/LeaderBoardTextController.h"

namespace Backend::Leaderboards {

using Entries = std::vector<HighScoreModel>;

LeaderBoardLocalDataModel::LeaderBoardLocalDataModel(std::string leaderBoardName)
    : LeaderBoardName(std::move(leaderBoardName)) {
  leaderBoard.reserve(21);
}

std::string LeaderBoardLocalDataModel::LeaderBoardDisplayName() const {
  return LeaderBoardTextController::GetLeaderBoardName(LeaderBoardName);
}

void LeaderBoardLocalDataModel::SubmitScore(double score) const {
  LeaderBoardFunctions::SubmitScore(score, LeaderBoardName);
}

Platform::Pending<Entries> LeaderBoardLocalDataModel::GetLeaderBoardData() {
  const Platform::DateTime now = Platform::DateTime::UtcNow();
  const double age = now.SecondsSince(LastTimeUpdated);
  // At an age of 120 s the cache still answers, at 121 s a fetch starts; a clock now 10 s before
  // the stamp gives -10 and fetches too. The stamp begins at MinValue, so the first read fetches.
  if (age >= 0 && age <= kCacheSeconds) return Platform::Pending<Entries>::Completed(leaderBoard);

  Platform::PendingSource<Entries> read;
  // The model owns alive_, so once this weak pointer has expired the continuation must not touch
  // `this`.
  const std::weak_ptr<char> alive = alive_;
  LeaderBoardFunctions::GetLeaderBoard(LeaderBoardName)
      .Then([this, alive, read](const Platform::Pending<Entries>& fetched) {
        Entries entries = fetched.succeeded() ? fetched.value() : Entries();
        if (!alive.expired()) {
          // Copied, not moved, because the read below still needs the list.
          leaderBoard = entries;
          LastTimeUpdated = Platform::DateTime::UtcNow();
        }
        read.Complete(std::move(entries));
      });
  return read.GetPending();
}

void LeaderBoardLocalDataModel::RemovePlayer(const std::string& playerId) {
  const auto found = std::find_if(leaderBoard.begin(), leaderBoard.end(),
                                  [&](const HighScoreModel& e) { return e.PlayFabId == playerId; });
  if (found != leaderBoard.end()) leaderBoard.erase(found);
}

}  // namespace Backend::Leaderboards
