/*
 * Opens the board panel that belongs to the button pressed in the chooser. OnEnable connects the
 * buttons that are set, and the three Open methods differ only in the controller member they pass
 * to OpenBoard, which spawns the panel and gives it that board. OnDisable drops the connections,
 * so the pair can repeat each time the pool reuses the chooser.
 */
#include "backend/ui/LeaderBoardSelectPrefab.h"

#include "backend/leaderboards/_LeaderBoardController.h"
#include "backend/ui/LeaderboardPrefab.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"

namespace Assets::Scripts::UI::LeaderBoards {
namespace {

using Assets::Scripts::LeaderBoards::_LeaderBoardController;
using Assets::Scripts::LeaderBoards::LeaderBoardLocalDataModel;

// `board` is a pointer to a member, which names a board without needing a controller; the live
// Instance is looked up only when a button is pressed.
LeaderboardPrefab* OpenBoard(const Platform::Prefab& panelTemplate,
                             LeaderBoardLocalDataModel _LeaderBoardController::*board) {
  _LeaderBoardController* boards = _LeaderBoardController::Instance;
  // Tested before spawning, so a missing controller does not leave an unfilled panel on the
  // screen.
  if (boards == nullptr) return nullptr;
  Platform::GameObject* object = SpawnPopUp(panelTemplate);
  auto* panel = object ? object->GetComponent<LeaderboardPrefab>() : nullptr;
  // The model cannot be copied, so the panel is given the controller's own board and shares its
  // cache.
  if (panel) panel->Setup(boards->*board);
  return panel;
}

}  // namespace

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostPersonelKilled() {
  return OpenBoard(leaderboardPrefab, &_LeaderBoardController::mostPersonnelKilled);
}

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostCredits() {
  return OpenBoard(leaderboardPrefab, &_LeaderBoardController::mostCredits);
}

LeaderboardPrefab* LeaderBoardSelectPrefab::OpenMostMoney() {
  return OpenBoard(leaderboardPrefab, &_LeaderBoardController::mostMoney);
}

// The object goes back to the pool instead of being destroyed.
void LeaderBoardSelectPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void LeaderBoardSelectPrefab::OnEnable() {
  // The handlers capture `this`, and the stored subscriptions are what OnDisable uses to remove
  // them. Buttons left null are skipped.
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
  if (mostCredits) creditsClick_ = mostCredits->onClick.Subscribe([this] { OpenMostCredits(); });
  if (mostPersonnelKilled) {
    killedClick_ = mostPersonnelKilled->onClick.Subscribe([this] { OpenMostPersonelKilled(); });
  }
  if (mostMoney) moneyClick_ = mostMoney->onClick.Subscribe([this] { OpenMostMoney(); });
}

void LeaderBoardSelectPrefab::OnDisable() {
  closeClick_.Reset();
  killedClick_.Reset();
  creditsClick_.Reset();
  moneyClick_.Reset();
}

Platform::GameObject* OpenLeaderBoardSelect() { return SpawnPopUp(LeaderBoardSelectTemplate()); }

}  // namespace Assets::Scripts::UI::LeaderBoards
