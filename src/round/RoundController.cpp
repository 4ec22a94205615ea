/*
 * Runs a round from StartRound to RoundOver. StartRound returns old workers to the pool, raises
 * the restart events and starts two coroutines: one spawns workers, the other refills the rush
 * countdown while it finds a living one. Update grows the values held by the round's static
 * controllers and adds a second pass once the countdown has run out. A meltdown, EndRound or
 * QuitRound leads to RoundOver. Start must have run before a round, since it subscribes to the
 * meltdown event.
 */
#include "round/RoundController.h"

#include "calculators/CurrentRoundData.h"
#include "calculators/UpgradeLines.h"
#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "round/CreditsController.h"
#include "round/GameSpeedController.h"
#include "round/MoneyController.h"
#include "round/PersonnelPrefab.h"
#include "round/PlutoniumRodsController.h"
#include "round/Ports.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/RoundUpgrades.h"
#include "round/TierController.h"

namespace Round {

using Core::EventsController;
using Core::SaveGameController;

RoundController::RoundController() { spawnedPersonnel.reserve(10); }

Round::IRoundScoreSink& RoundController::ScoreSink() { return *Ports::Current().scoreSink; }

Round::IRoundScreens& RoundController::Screens() { return *Ports::Current().screens; }

void RoundController::Awake() { Instance = this; }

void RoundController::Start() {
  ScoreSink();  // the stand-in counts deaths from now on
  onReactorDead_ = EventsController::ReactorDead.Subscribe([this] {
    // RoundOver ignores calls outside a round, so the ending is recorded under the same condition;
    // otherwise a late event would overwrite how the last round ended.
    if (roundInProgress) lastRoundEnding = RoundEnding::Meltdown;
    RoundOver();
  });
  onMaxPersonnelUpgraded_ =
      EventsController::InRoundPersonnelMaxPersonnelUpgraded.Subscribe([this] {
        // A level bought after the round's end spawns nobody.
        if (roundInProgress) SpawnNewPersonnel();
      });
}

void RoundController::OnDestroy() {
  StopAllCoroutines();
  if (roundInProgress) {
    // The scene goes away with the round running (a reload of the main scene): end
    // it without scores, statistics or panels, so nothing runs on in the new scene.
    roundInProgress = false;
    runAllPersonnelCheck = false;
    currentRushingTime = 1.0f;
    ResetRoundValues();
  }
  // Another controller may have taken Instance in its own Awake, so it is cleared only if it still
  // points here.
  if (Instance == this) Instance = nullptr;
  // Both handlers capture this object, so they are dropped before it goes away.
  onReactorDead_.Reset();
  onMaxPersonnelUpgraded_.Reset();
}

void RoundController::StartRound() {
  // RoundOver leaves the workers in the list, so after a meltdown this is where they go back to
  // the pool.
  DespawnPersonnel();
  EventsController::FireRoundRestarted();
  EventsController::FireInRoundPersonnelUpgraded();
  timePlayed = 0.0f;
  rushCountdownRemaining = rushCountdownTimeInSeconds;
  // Both flags are set before the coroutines start, since each coroutine tests one of them and
  // ends when it is false.
  roundInProgress = true;
  runAllPersonnelCheck = true;
  StopRoundRoutines();  // a round started over a running one keeps one of each
  spawnRoutine_ = StartCoroutine(SpawnPersonnelRoutine());
  lifeCheckRoutine_ = StartCoroutine(CheckPersonnelRoutine());
  Screens().ShowRoundView();
}

void RoundController::Restart() {
  EventsController::FireRoundRestarted();
  StartRound();
}

void RoundController::EndRound() {
  if (!roundInProgress) return;
  lastRoundEnding = RoundEnding::Quit;
  DespawnPersonnel();
  RoundOver();
}

void RoundController::RoundOver() {
  if (!roundInProgress) return;  // a round ends once
  // Scores are submitted before ResetRoundValues, while the round's credits and cash still stand.
  ScoreSink().SubmitScores();
  roundInProgress = false;
  runAllPersonnelCheck = false;
  currentRushingTime = 1.0f;
  StopRoundRoutines();

  const auto stats = SaveGameController::GetStatsModel();
  stats->TotalTimePlayed += timePlayed;
  stats->LastTimePlayed = timePlayed;
  if (stats->LongestTimePlayed < timePlayed) stats->LongestTimePlayed = timePlayed;

  ResetRoundValues();
  Screens().ShowRoundOver();
  if (TierController::CheckNextTier()) Screens().ShowTierPromotion();
  // Cleared only after the panels have opened, so GetTimeAlive still gives the finished round's
  // time while they do.
  timePlayed = 0.0f;
  Platform::Time::SetTimeScale(1.0f);
}

void RoundController::ResetRoundValues() {
  RoundUpgrades::Reset();
  ReactorController::Reset();
  MoneyController::Reset();
  RadiationController::Reset();
  CreditsController::Reset();
  Calculators::CurrentRoundData::Reset();
}

void RoundController::StopRoundRoutines() {
  if (spawnRoutine_) StopCoroutine(spawnRoutine_);
  if (lifeCheckRoutine_) StopCoroutine(lifeCheckRoutine_);
  // Emptied handles let a later call skip routines that were already stopped.
  spawnRoutine_ = {};
  lifeCheckRoutine_ = {};
}

void RoundController::AutoPlayEnabled(bool enabled) { SaveGameController::SetAutoPlay(enabled); }

bool RoundController::GetAutoPlay() const { return SaveGameController::GetAutoPlay(); }

const Round::RouteModel& RoundController::getRoute() {
  // The index may rest one past the end and wraps on the next call: three routes are dealt 0, 1,
  // 2, 0. This also covers a list that has become shorter. The list must not be empty, which
  // SpawnNewPersonnel checks first.
  if (currentRoute < 0 || currentRoute >= static_cast<int>(routesList.size())) currentRoute = 0;
  return routesList[static_cast<std::size_t>(currentRoute++)];
}

void RoundController::SpawnNewPersonnel() {
  if (routesList.empty()) {
    Platform::Debug::LogError("_RoundController: no routes to deal; no worker spawned.");
    return;
  }
  const Platform::Vector2 at =
      personnelSpawnPoint ? personnelSpawnPoint->position() : Platform::Vector2::zero();
  Platform::GameObject* spawned = Platform::ObjectPool::Spawn(personnelPrefab, at, 0.0f);
  auto* worker = spawned ? spawned->GetComponent<Round::PersonnelPrefab>() : nullptr;
  if (!worker) {
    Platform::Debug::LogError("_RoundController: the worker template has no PersonnelPrefab.");
    // This object never enters spawnedPersonnel, so DespawnPersonnel could not return it later.
    if (spawned) Platform::ObjectPool::Despawn(spawned);
    return;
  }
  // The route is taken only once the worker is known to be usable, so a failed spawn does not use
  // up a turn.
  worker->Setup(getRoute());
  spawnedPersonnel.push_back(worker);
}

void RoundController::DespawnPersonnel() {
  for (Round::PersonnelPrefab* worker : spawnedPersonnel) {
    Platform::ObjectPool::Despawn(worker->gameObject());
  }
  // The pool may hand these objects out again; keeping the pointers would despawn them a second
  // time.
  spawnedPersonnel.clear();
}

Platform::Routine RoundController::SpawnPersonnelRoutine() {
  using Calculators::MaxPersonnelCalculator;
  // Workers spawned by a maximum-workers level bought meanwhile count towards the
  // bound, so a round never holds more workers than the maximum.
  while (static_cast<float>(spawnedPersonnel.size()) < MaxPersonnelCalculator::TotalPersonnel()) {
    if (!roundInProgress) co_return;
    // SpawnNewPersonnel reports no result, so an unchanged count is the sign of failure. Without
    // this exit the loop would fail and log again after every wait.
    const std::size_t before = spawnedPersonnel.size();
    SpawnNewPersonnel();
    if (spawnedPersonnel.size() == before) co_return;  // nothing to spawn (logged)
    co_await Platform::WaitForSeconds{waitForSeconds};
  }
}

Platform::Routine RoundController::CheckPersonnelRoutine() {
  while (runAllPersonnelCheck) {
    if (spawnedPersonnel.empty()) {
      co_await Platform::WaitForEndOfFrame{};  // nothing to look at yet: no spinning
      continue;
    }
    // One worker is looked at per frame, so a pass over 10 workers takes 10 frames. The size is
    // read again after each wait, because the list can grow or be cleared in between.
    for (std::size_t i = 0; i < spawnedPersonnel.size(); ++i) {
      if (spawnedPersonnel[i]->alive) {
        // A single living worker ends the rush: the multiplier returns to 1 and the countdown to
        // its full length.
        currentRushingTime = 1.0f;
        rushCountdownRemaining = rushCountdownTimeInSeconds;
      }
      co_await Platform::WaitForEndOfFrame{};
    }
  }
}

void RoundController::RunControllerUpdates(float time) {
  ReactorController::UpdateReactor(time);
  MoneyController::UpdateMoney(time);
  RadiationController::UpdateRadiation(time);
  CreditsController::UpdateCredits(time);
}

void RoundController::UpdateRods(float time) {
  if (auto* rods = Round::PlutoniumRodsController::Instance) rods->UpdateRods(time);
}

void RoundController::Update() {
  if (!roundInProgress || roundPaused) return;
  const float dt = Platform::Time::deltaTime();
  // GetCurrentTimeSpeed already includes the frame time, so it is not multiplied by dt; the rods
  // and the clocks take plain dt.
  RunControllerUpdates(GameSpeedController::GetCurrentTimeSpeed());
  UpdateRods(dt);
  timePlayed += dt;
  rushCountdownRemaining -= dt;
  if (rushCountdownRemaining < 0.0f) {
    // The rush pass comes on top of the normal one: with m = 1.5 and dt = 0.02, time played grows
    // by 0.02 + 0.03 = 0.05 s in this frame. As m starts at 1, the first rushing frame already
    // counts double.
    const float m = currentRushingTime;
    RunControllerUpdates(GameSpeedController::GetCurrentTimeSpeed() * m);
    UpdateRods(dt * m);
    currentRushingTime = m + currentRushTimeIncrease;
    timePlayed += dt * m;
  }
}

}  // namespace Round
