#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "round/IRoundScoreSink.h"
#include "round/IRoundScreens.h"
#include "round/RoundState.h"
#include "round/RouteModel.h"

namespace Platform {
class Transform;
}

namespace Round {
class PersonnelPrefab;
}

namespace Round {

// The one scene object that runs rounds: starts a round, drives the round's growth
// every frame, spawns the workers and watches whether any lives, switches to rushing
// once none has lived for 6 s, and ends the round on a meltdown or a quit.
//
// Frame step (only while a round runs and is not paused), with dt the scaled frame
// time and t = dt x the game-speed factor: heat, cash, radiation and credits grow by
// t; the rods get dt; time played and the rush countdown count dt; once the countdown
// is below 0 a second pass runs with the rush multiplier m (growth t x m, rods dt x m,
// time played dt x m) and m grows by 0.1 per frame.
//
// A round's end (RoundOver) hands the scores to the score sink, stops the round's
// routines, writes the selected tier's statistics, resets the round's values, opens
// the round-over panel, checks for a tier promotion and sets the time scale back to 1.
// It runs at most once per round. When the controller is destroyed during a round (a
// reload of the main scene) the round ends silently: values reset, no scores,
// statistics or panels.
class RoundController : public Platform::Behaviour {
 public:
  static inline RoundController*& Instance = roundState.controllers.round;
  static inline bool& roundInProgress = roundState.controllers.roundInProgress;

  // How a round ended: its reactor melted down, or the player quit it (which ends it
  // without a meltdown, so the reactor does not explode).
  enum class RoundEnding { Meltdown, Quit };

  // Scene settings.
  Platform::Prefab personnelPrefab;
  Platform::Transform* personnelSpawnPoint = nullptr;
  std::vector<Round::RouteModel> routesList;

  // Index of the next route dealt; never reset, so dealing continues across rounds.
  int currentRoute = 0;
  bool roundPaused = false;
  float waitForSeconds = 1.0f;
  // Every worker spawned in this round, dead ones included.
  std::vector<Round::PersonnelPrefab*> spawnedPersonnel;
  float timePlayed = 0.0f;
  float rushCountdownRemaining = 0.0f;
  float rushCountdownTimeInSeconds = 6.0f;
  float currentRushTimeIncrease = 0.1f;
  float currentRushingTime = 1.0f;
  bool runAllPersonnelCheck = false;
  float autoStartcooldownTimeSeconds = 5.0f;
  // How the last round ended.
  RoundEnding lastRoundEnding = RoundEnding::Meltdown;

  RoundController();

  void StartRound();
  // Retry: RoundRestarted, then StartRound (which raises it again).
  void Restart();
  // Quit: workers back to the pool, then the round's end (no meltdown).
  void EndRound();
  void PauseRound() { roundPaused = true; }
  void UnpauseRound() { roundPaused = false; }
  void RoundOver();
  void QuitRound() {
    if (roundInProgress) lastRoundEnding = RoundEnding::Quit;
    RoundOver();
  }
  // Spawns one worker at the spawn point on the next route.
  void SpawnNewPersonnel();
  void DespawnPersonnel();
  bool IsRushing() const { return rushCountdownRemaining < 0.0f; }
  void AutoPlayEnabled(bool enabled);
  bool GetAutoPlay() const;
  bool IsRoundInProgress() const { return roundInProgress; }
  bool IsRoundPaused() const { return roundPaused; }
  float GetTimeAlive() const { return timePlayed; }
  // The next route, dealt in turn.
  const Round::RouteModel& getRoute();
  void RunUnScaledControllerUpdates(float time) { UpdateRods(time); }

  // Where scores go and which screens open: the round's ports scoreSink and screens
  // (their stand-ins Round::RecordingRoundScoreSink, Round::RecordingRoundScreens).
  static Round::IRoundScoreSink& ScoreSink();
  static Round::IRoundScreens& Screens();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Platform::Routine SpawnPersonnelRoutine();
  Platform::Routine CheckPersonnelRoutine();
  static void RunControllerUpdates(float time);
  static void UpdateRods(float time);
  static void ResetRoundValues();
  void StopRoundRoutines();

  Platform::Coroutine spawnRoutine_;
  Platform::Coroutine lifeCheckRoutine_;
  Platform::Subscription onReactorDead_;
  Platform::Subscription onMaxPersonnelUpgraded_;
};

}  // namespace Round
