#pragma once

#include <functional>
#include <string>

namespace Round {

// The rods' view of the backend: the online board "MostPURods" (one point per rod
// bought) and the cloud function that clears the player's score when the rods are
// sold. The backend layer provides the real one; until it is set,
// NotSignedInRodsBoardService stands in.
class IRodsBoardService {
 public:
  static constexpr const char* kNotConnected = "Not connected to Playfab";

  // How a cloud function call ended.
  struct CallResult {
    // True when the function answered with a boolean (its value is not used).
    bool succeeded = false;
    // Why it failed: not signed in, an error answer, or an answer that is no boolean.
    std::string error;
  };

  virtual ~IRodsBoardService() = default;
  // Adds `score` to the player's "MostPURods" score without waiting; the outcome is
  // not reported to anyone, failures included.
  virtual void SubmitRodsScore(double score) = 0;
  // Runs the cloud function `functionName` for the signed-in player, without
  // parameters, and calls `done` on the main thread with the outcome: at once when
  // not signed in, else once the backend has answered.
  virtual void ExecuteBoolFunction(const std::string& functionName,
                                   std::function<void(CallResult)> done) = 0;
  // Removes the signed-in player's own entry from the locally kept "MostPURods" board;
  // nothing when it holds none.
  virtual void RemoveOwnRodsEntry() = 0;
};

// Behaves as a game that is not signed in: scores go nowhere, every cloud function
// fails at once with "Not connected to Playfab", the local board holds nothing.
class NotSignedInRodsBoardService final : public IRodsBoardService {
 public:
  void SubmitRodsScore(double) override {}
  void ExecuteBoolFunction(const std::string&, std::function<void(CallResult)> done) override {
    if (done) done(CallResult{false, kNotConnected});
  }
  void RemoveOwnRodsEntry() override {}
};

}  // namespace Round
