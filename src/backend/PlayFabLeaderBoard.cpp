/*
 * Reads and writes the backend's player statistics through the client. The two calls report
 * trouble differently: GetLeaderBoardAroundPlayer throws a PendingFailure, while SubmitScore folds
 * a missing session and an error answer alike into false.
 */
#include "backend/PlayFabLeaderBoard.h"

#include <utility>

#include "backend/PlayFabService.h"

namespace Backend {

Platform::Pending<Platform::GetLeaderboardAroundPlayerResult>
PlayFabLeaderBoard::GetLeaderBoardAroundPlayer(std::string statisticName) {
  auto answer = co_await PlayFabService::Client().GetLeaderboardAroundPlayer(
      std::move(statisticName), kAroundPlayerCount, true);
  // Taken before the general branch so that a missing session gives the same text as a gated call.
  if (answer.outcome == Platform::BackendOutcome::NotLoggedIn) {
    throw Platform::PendingFailure(PlayFabService::kNotConnected);
  }
  if (!answer.ok()) {
    // Falls back to the error's name when the backend sent no message, so the failure text is not
    // left blank needlessly.
    throw Platform::PendingFailure(answer.error.ErrorMessage.empty() ? answer.error.Error
                                                                     : answer.error.ErrorMessage);
  }
  co_return std::move(answer.value);
}

Platform::Pending<bool> PlayFabLeaderBoard::SubmitScore(std::string statisticName,
                                                        std::int32_t value) {
  // Built before co_await: GCC 12 cannot take a braced list there.
  std::vector<Platform::StatisticUpdate> updates{{std::move(statisticName), value}};
  const auto answer = co_await PlayFabService::Client().UpdatePlayerStatistics(std::move(updates));
  co_return answer.ok();
}

}  // namespace Backend
