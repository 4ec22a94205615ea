/*
 * Adapters through which the round, the rods and the sign-in reach the online boards.
 * WireLeaderBoardServices installs them once, and each use of a board then looks up the
 * controller's Instance anew. The wiring may therefore run before the controllers exist, and a
 * score sent while there is none is dropped.
 */
#include "backend/leaderboards/LeaderBoardServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/_LeaderBoardController.h"
#include "progression/IRodsBoardService.h"
#include "progression/PlutoniumRodsController.h"
#include "round/IRoundScoreSink.h"
#include "round/_RoundController.h"

namespace Assets::Scripts::LeaderBoards {
namespace {

using Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration::PlayFabFunctions;
using Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration::PlayFabLogin;
using Controllers::PlutoniumRods::IRodsBoardService;
using Controllers::PlutoniumRods::PlutoniumRodsController;
using Controllers::RoundControllers::_RoundController;

class LeaderBoardScoreSink final : public Round::IRoundScoreSink {
 public:
  void SubmitScores() override {
    if (auto* scores = _LeaderBoardImplementationController::Instance) scores->SubmitScores();
  }
};

class LeaderBoardRodsBoardService final : public IRodsBoardService {
 public:
  void SubmitRodsScore(double score) override {
    if (auto* boards = _LeaderBoardController::Instance) boards->mostRods.SubmitScore(score);
  }

  // The result handed to `done` depends on whether the call succeeded, not on the bool it
  // returned; a failed call passes its failure along.
  void ExecuteBoolFunction(const std::string& functionName,
                           std::function<void(CallResult)> done) override {
    PlayFabFunctions::Request request = PlayFabFunctions::GetExecuteFunctionRequest();
    request.FunctionName = functionName;
    PlayFabFunctions::ExcecuteAzureFunctionBool(std::move(request))
        .Then([done = std::move(done)](const Platform::Pending<bool>& answer) {
          // Calling an empty std::function throws, so a caller that does not care about the
          // outcome may pass one.
          if (!done) return;
          done(answer.succeeded() ? CallResult{true, {}} : CallResult{false, answer.failure()});
        });
  }

  void RemoveOwnRodsEntry() override {
    if (auto* boards = _LeaderBoardController::Instance) {
      // Only the cached list changes here; the next fetch replaces it with what the cloud returns.
      boards->mostRods.RemovePlayer(PlayFabLogin::playfabId.value_or(std::string()));
    }
  }
};

}  // namespace

// The two services are handed over as shared pointers and hold no state of their own, so running
// this again merely replaces them with equal ones.
void WireLeaderBoardServices() {
  _RoundController::SetScoreSink(std::make_shared<LeaderBoardScoreSink>());
  PlutoniumRodsController::SetBoardService(std::make_shared<LeaderBoardRodsBoardService>());
  // Takes the same path as SubmitRodsScore and captures nothing, so it cannot outlive something it
  // needs.
  PlayFabLogin::submitRodsScore = [](double rods) {
    if (auto* boards = _LeaderBoardController::Instance) boards->mostRods.SubmitScore(rods);
  };
}

}  // namespace Assets::Scripts::LeaderBoards
