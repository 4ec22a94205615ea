/*
 * Keeps the two board objects as singletons and moves the round's results to the boards. Awake
 * claims Instance or destroys the newcomer, OnDestroy gives it up, and
 * EnsureLeaderBoardControllers creates an object only while its Instance is null. Death events
 * raise deadPersonnel, which SubmitScores sends to the board models of the other singleton and
 * then sets back to 0.
 */
#include "backend/leaderboards/_LeaderBoardController.h"

#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/_LeaderBoardEvents.h"
#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticRegistry.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace Assets::Scripts::LeaderBoards {
namespace {

using Controllers::RoundControllers::CreditsController;
using Controllers::RoundControllers::MoneyController;
using Controllers::StaticControllers::EventsController;

// The initialiser runs for its side effect: it gives the registry one hook that clears the statics
// of all three classes. The `(void)registered` statements use the constant, which nothing else
// reads.
const bool registered = Platform::StaticRegistry::Register([] {
  _LeaderBoardController::ResetStatics();
  _LeaderBoardImplementationController::ResetStatics();
  _LeaderBoardEvents::ResetStatics();
});

template <class T>
void CreatePersistent(const char* name) {
  Platform::GameObject* object = Platform::GameObject::Create(name);
  Platform::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<T>();
}

}  // namespace

void _LeaderBoardController::Awake() {
  (void)registered;
  // The first object stays in charge. A later one removes its whole game object and returns before
  // it can overwrite Instance.
  if (Instance != nullptr && Instance != this) {
    Platform::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void _LeaderBoardController::OnDestroy() {
  // A rejected duplicate is destroyed too; without this test its end would clear the pointer to
  // the live object.
  if (Instance == this) Instance = nullptr;
}

std::string _LeaderBoardController::GetPlayFabId() {
  return QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration::PlayFabLogin::playfabId.value_or(
      std::string());
}

void _LeaderBoardController::ResetStatics() { Instance = nullptr; }

void _LeaderBoardImplementationController::Awake() {
  if (Instance != nullptr && Instance != this) {
    Platform::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void _LeaderBoardImplementationController::OnEnable() {
  // Should a rejected duplicate be enabled before its removal, this keeps it from subscribing to
  // the events.
  if (Instance != this) return;
  onDied_ = EventsController::PersonnelDied.Subscribe([this] { deadPersonnel += 1; });
  onRevive_ = EventsController::ReviveEvent.Subscribe([this] { deadPersonnel = 0; });
}

void _LeaderBoardImplementationController::OnDisable() {
  // Both handlers capture `this`, so they must be gone before the object is. OnEnable subscribes
  // them again.
  onDied_.Reset();
  onRevive_.Reset();
}

void _LeaderBoardImplementationController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Five deaths, a revive and two more deaths submit 2, since the revive set the count to 0.
void _LeaderBoardImplementationController::SubmitScores() {
  if (auto* boards = _LeaderBoardController::Instance) {
    boards->mostPersonnelKilled.SubmitScore(deadPersonnel);
    boards->mostCredits.SubmitScore(CreditsController::CreditsEarnedThisRound());
    boards->mostMoney.SubmitScore(MoneyController::GetMoneyEarnedLastRound());
  }
  // Outside the test on purpose: without a board controller the scores are dropped, yet the next
  // round still starts from 0.
  deadPersonnel = 0;
}

// Forgets the pointer only; the object itself is not destroyed here.
void _LeaderBoardImplementationController::ResetStatics() { Instance = nullptr; }

void EnsureLeaderBoardControllers() {
  (void)registered;
  if (_LeaderBoardController::Instance == nullptr) {
    CreatePersistent<_LeaderBoardController>("LeaderBoardController");
  }
  if (_LeaderBoardImplementationController::Instance == nullptr) {
    CreatePersistent<_LeaderBoardImplementationController>("LeaderBoardImplementationController");
  }
}

}  // namespace Assets::Scripts::LeaderBoards
