/*
 * Runs the chooser's buttons. A click goes through one of the Open methods to OpenBoard, which
 * spawns a board panel and hands it the matching board of LeaderBoardController. OnEnable wires
 * the clicks and OnDisable lets them go, so they last for one showing. The chooser stays up while
 * a board is open, and Close despawns the chooser alone.
 */
#include "backend/ui/LeaderBoardSelectPrefab.h"

#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/ui/LeaderboardPrefab.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Backend {
namespace {

using Backend::Leaderboards::LeaderBoardController;
using Backend::Leaderboards::LeaderBoardLocalDataModel;

// The board is named by a pointer to member, so the controller is looked up at the click and the
// callers differ only in the field they pass.
LeaderboardPrefab* OpenBoard(const Platform::Prefab& panelTemplate,
                             LeaderBoardLocalDataModel LeaderBoardController::*board) {
  LeaderBoardController* boards = LeaderBoardController::Instance;
  // Checked before spawning, so that without a controller no untitled panel is left on screen.
  if (boards == nullptr) return nullptr;
  Platform::GameObject* object = Core::SpawnPopUp(panelTemplate);
  auto* panel = object ? object->GetComponent<LeaderboardPrefab>() : nullptr;
  if (panel) panel->Setup(boards->*board);
  return panel;
}

}  // namespace

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostPersonnelKilled() {
  return OpenBoard(leaderboardPrefab, &LeaderBoardController::mostPersonnelKilled);
}

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostCredits() {
  return OpenBoard(leaderboardPrefab, &LeaderBoardController::mostCredits);
}

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostMoney() {
  return OpenBoard(leaderboardPrefab, &LeaderBoardController::mostMoney);
}

void LeaderBoardSelectPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void LeaderBoardSelectPrefab::OnEnable() {
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
  if (mostCredits) creditsClick_ = mostCredits->onClick.Subscribe([this] { OpenMostCredits(); });
  if (mostPersonnelKilled) {
    killedClick_ = mostPersonnelKilled->onClick.Subscribe([this] { OpenMostPersonnelKilled(); });
  }
  if (mostMoney) moneyClick_ = mostMoney->onClick.Subscribe([this] { OpenMostMoney(); });
}

void LeaderBoardSelectPrefab::OnDisable() {
  closeClick_.Reset();
  killedClick_.Reset();
  creditsClick_.Reset();
  moneyClick_.Reset();
}

Platform::GameObject* OpenLeaderBoardSelect() {
  return Core::SpawnPopUp(LeaderBoardSelectTemplate());
}

}  // namespace Backend
