#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/save/SaveGameController.h"
#include "round/IRodsBoardService.h"

namespace OvreluxTest {

// A rods board service that records every call and answers cloud functions only when
// told to; each call also notes the rods, pending and banked electricity it saw.
class RecordingRodsBoard : public Round::IRodsBoardService {
 public:
  struct Call {
    std::string function;
    double rods, pending, banked;
  };

  void SubmitRodsScore(double score) override { scores.push_back(score); }
  void ExecuteBoolFunction(const std::string& functionName,
                           std::function<void(CallResult)> done) override {
    using Core::SaveGameController;
    calls.push_back({functionName, SaveGameController::GetRod(),
                     SaveGameController::GetPendingElectricity(),
                     SaveGameController::GetElectricity()});
    waiting.push_back(std::move(done));
  }
  void RemoveOwnRodsEntry() override { ++removals; }

  // Answers the oldest waiting call.
  void Answer(CallResult result) {
    auto done = std::move(waiting.front());
    waiting.erase(waiting.begin());
    done(std::move(result));
  }

  std::vector<double> scores;
  std::vector<Call> calls;
  std::vector<std::function<void(CallResult)>> waiting;
  int removals = 0;
};

}  // namespace OvreluxTest
