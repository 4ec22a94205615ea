/*
 * Submits scores to the online boards and reads their entries by running cloud functions through
 * PlayFabFunctions. Both methods put a model's JSON into a request and part ways over failures: a
 * submit is started and its failure swallowed, while a read goes through Fetch, which turns a
 * failure into an empty list.
 */
#include "backend/leaderboards/LeaderBoardFunctions.h"

#include <cmath>
#include <optional>
#include <utility>

#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabLogin.h"

namespace Backend::Leaderboards {
namespace {

using Backend::PlayFabFunctions;
using Backend::PlayFabLogin;

// Every failure reads as an empty board.
Platform::Pending<std::vector<HighScoreModel>> Fetch(PlayFabFunctions::Request request) {
  // Filled only when the call succeeds; the catch leaves the coroutine, so after the try it holds
  // a value.
  std::optional<PlayFabFunctions::Result> answer;
  try {
    answer = co_await PlayFabFunctions::ExecuteAzureFunction(std::move(request));
  } catch (const Platform::PendingFailure&) {
    co_return std::vector<HighScoreModel>();
  }
  // A call can succeed and still bring no result.
  if (!answer->FunctionResult) co_return std::vector<HighScoreModel>();
  co_return ReadHighScores(*answer->FunctionResult);
}

}  // namespace

void LeaderBoardFunctions::SubmitScore(double score, const std::string& leaderBoardName) {
  // JSON has no NaN or infinity (the writer would send null); such a score is no score.
  if (!std::isfinite(score)) return;
  const GenericSubmitScoreModel model{PlayFabLogin::GetScorePlayerName(), score, gameName,
                                      leaderBoardName};
  PlayFabFunctions::Request request = PlayFabFunctions::GetExecuteFunctionRequest();
  request.FunctionName = SubmitScoreFunction;
  request.FunctionParameter = model.ToJson();
  Platform::StartNoWait(PlayFabFunctions::ExecuteAzureFunction(std::move(request)),
                        Platform::NoWaitPolicy::Swallow);
}

Platform::Pending<std::vector<HighScoreModel>> LeaderBoardFunctions::GetLeaderBoard(
    std::string leaderBoardName) {
  // GameName stays unset, so it goes out as null.
  GenericPlayersAroundPlayerRequestModel model;
  model.LeaderboardName = std::move(leaderBoardName);
  PlayFabFunctions::Request request = PlayFabFunctions::GetExecuteFunctionRequest();
  request.FunctionName = GetLeaderboardFunction;
  request.FunctionParameter = model.ToJson();
  // The request moves into Fetch's parameter, which the coroutine keeps while the call is under
  // way.
  return Fetch(std::move(request));
}

}  // namespace Backend::Leaderboards
