/*
 * Runs two objects that outlive scene loads: one holds the online boards, the other counts deaths
 * and sends a round's scores to them. EnsureLeaderBoardControllers creates whichever is missing;
 * Awake then claims the static Instance, or destroys its own object when another holds it. The
 * counter finds the boards through LeaderBoardController::Instance at the moment it submits.
 */
#include "backend/leaderboards/LeaderBoardController.h"

#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/LeaderBoardEvents.h"
#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace Backend::Leaderboards {
namespace {

using Core::EventsController;
using Round::CreditsController;
using Round::MoneyController;

template <class T>
void CreatePersistent(const char* name) {
  Platform::GameObject* object = Platform::GameObject::Create(name);
  Platform::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<T>();
}

}  // namespace

void LeaderBoardController::Awake() {
  if (Instance != nullptr && Instance != this) {
    Platform::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void LeaderBoardController::OnDestroy() {
  // A duplicate is destroyed as well and must not clear the Instance of the object that stays.
  if (Instance == this) Instance = nullptr;
}

std::string LeaderBoardController::GetPlayFabId() {
  return Backend::PlayFabLogin::playfabId.value_or(std::string());
}

void LeaderBoardController::ResetStatics() { Instance = nullptr; }

void LeaderBoardImplementationController::Awake() {
  if (Instance != nullptr && Instance != this) {
    Platform::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void LeaderBoardImplementationController::OnEnable() {
  // Only the holder of Instance listens; a duplicate takes no subscriptions.
  if (Instance != this) return;
  onDied_ = EventsController::PersonnelDied.Subscribe([this] { deadPersonnel += 1; });
  onRevive_ = EventsController::ReviveEvent.Subscribe([this] { deadPersonnel = 0; });
}

// Drops the handlers, which capture `this`, so a disabled object hears no more events. The count
// stays: with 3 dead before, the next death after a new OnEnable makes 4.
void LeaderBoardImplementationController::OnDisable() {
  onDied_.Reset();
  onRevive_.Reset();
}

void LeaderBoardImplementationController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LeaderBoardImplementationController::SubmitScores() {
  if (auto* boards = LeaderBoardController::Instance) {
    boards->mostPersonnelKilled.SubmitScore(deadPersonnel);
    boards->mostCredits.SubmitScore(CreditsController::CreditsEarnedThisRound());
    boards->mostMoney.SubmitScore(MoneyController::GetMoneyEarnedLastRound());
  }
  // Outside the if, so the next round counts from 0 even when there was no board to send to.
  deadPersonnel = 0;
}

void LeaderBoardImplementationController::ResetStatics() { Instance = nullptr; }

void EnsureLeaderBoardControllers() {
  if (LeaderBoardController::Instance == nullptr) {
    CreatePersistent<LeaderBoardController>("LeaderBoardController");
  }
  if (LeaderBoardImplementationController::Instance == nullptr) {
    CreatePersistent<LeaderBoardImplementationController>("LeaderBoardImplementationController");
  }
}

}  // namespace Backend::Leaderboards
