#pragma once

#include <string>

#include "backend/BackendState.h"
#include "backend/leaderboards/LeaderBoardLocalDataModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
}

namespace Backend::Leaderboards {

// The four online boards with their caches. The object lives across scene loads for
// the rest of the process; a second copy removes itself.
class LeaderBoardController : public Platform::Behaviour {
 public:
  static inline LeaderBoardController*& Instance = backendState.controllers.leaderBoards;

  // The colours of a board row: the player's own entry, and every other.
  static constexpr Platform::Color UnselectedColor{255, 255, 255, 255};
  static constexpr Platform::Color SelectedColor{0, 255, 0, 255};

  LeaderBoardLocalDataModel mostPersonnelKilled{"MostPersonnelKilled"};
  LeaderBoardLocalDataModel mostCredits{"MostCredits"};
  LeaderBoardLocalDataModel mostMoney{"MostCash"};
  LeaderBoardLocalDataModel mostRods{"MostPURods"};

  void Awake() override;
  void OnDestroy() override;

  // The signed-in player's id (empty before a sign-in).
  static std::string GetPlayFabId();

  static void ResetStatics();
};

// Counts the workers that die during a round (a revive starts the count again) and
// submits the three round scores at every round's end. Kept across scene loads; a
// second copy removes itself.
class LeaderBoardImplementationController : public Platform::Behaviour {
 public:
  static inline LeaderBoardImplementationController*& Instance =
      backendState.controllers.leaderBoardScores;

  double deadPersonnel = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // First thing at a round's end, before the round's values are reset: the dead count,
  // the credits and the cash earned in the round, each to its board without waiting;
  // then the dead count starts again from 0.
  void SubmitScores();

  static void ResetStatics();

 private:
  Platform::Subscription onDied_;
  Platform::Subscription onRevive_;
};

// Creates the two objects (kept across scene loads) unless they exist.
void EnsureLeaderBoardControllers();

}  // namespace Backend::Leaderboards
