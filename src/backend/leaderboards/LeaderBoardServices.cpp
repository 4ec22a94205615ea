/*
 * Connects the round code and the sign-in to the online boards through two interfaces and a
 * callback. The adapters look up a controller's Instance at each call instead of keeping a
 * pointer, so they can be made before the controllers exist and outlive them; a score that comes
 * while there is no controller is dropped.
 */
#include "backend/leaderboards/LeaderBoardServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "round/IRodsBoardService.h"
#include "round/IRoundScoreSink.h"

namespace Backend::Leaderboards {
namespace {

using Backend::PlayFabFunctions;
using Backend::PlayFabLogin;
using Round::IRodsBoardService;

class LeaderBoardScoreSink final : public Round::IRoundScoreSink {
 public:
  void SubmitScores() override {
    if (auto* scores = LeaderBoardImplementationController::Instance) scores->SubmitScores();
  }
};

class LeaderBoardRodsBoardService final : public IRodsBoardService {
 public:
  void SubmitRodsScore(double score) override {
    if (auto* boards = LeaderBoardController::Instance) boards->mostRods.SubmitScore(score);
  }

  // Names the function and sets no parameter. `done` moves into the continuation, so it lives
  // until the answer comes; a failure hands it the reason, a success an empty text.
  void ExecuteBoolFunction(const std::string& functionName,
                           std::function<void(CallResult)> done) override {
    PlayFabFunctions::Request request = PlayFabFunctions::GetExecuteFunctionRequest();
    request.FunctionName = functionName;
    PlayFabFunctions::ExecuteAzureFunctionBool(std::move(request))
        .Then([done = std::move(done)](const Platform::Pending<bool>& answer) {
          // Calling an empty std::function would throw.
          if (!done) return;
          done(answer.succeeded() ? CallResult{true, {}} : CallResult{false, answer.failure()});
        });
  }

  // Changes the cached list alone and sends nothing; the next fetch replaces that list with what
  // the backend returns.
  void RemoveOwnRodsEntry() override {
    if (auto* boards = LeaderBoardController::Instance) {
      boards->mostRods.RemovePlayer(PlayFabLogin::playfabId.value_or(std::string()));
    }
  }
};

}  // namespace

std::shared_ptr<Round::IRoundScoreSink> MakeRoundScoreSink() {
  return std::make_shared<LeaderBoardScoreSink>();
}

std::shared_ptr<IRodsBoardService> MakeRodsBoardService() {
  return std::make_shared<LeaderBoardRodsBoardService>();
}

void WireLeaderBoardServices() {
  // The lambda captures nothing, so it depends on no controller's lifetime, and wiring twice just
  // assigns the callback again.
  PlayFabLogin::submitRodsScore = [](double rods) {
    if (auto* boards = LeaderBoardController::Instance) boards->mostRods.SubmitScore(rods);
  };
}

}  // namespace Backend::Leaderboards
