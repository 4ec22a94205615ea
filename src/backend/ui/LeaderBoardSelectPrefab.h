#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
}

namespace Backend {

class LeaderboardPrefab;

// The board chooser: one button per round board. A board opens over it, and closing the
// board comes back to it.
class LeaderBoardSelectPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* mostPersonnelKilled = nullptr;
  Platform::Button* mostCredits = nullptr;
  Platform::Button* mostMoney = nullptr;
  Platform::Prefab leaderboardPrefab;

  // Each spawns the board panel under the pop-up root and sets it up with its board;
  // null when nothing could be spawned.
  LeaderboardPrefab* OpenMostPersonnelKilled();
  LeaderboardPrefab* OpenMostCredits();
  LeaderboardPrefab* OpenMostMoney();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription closeClick_;
  Platform::Subscription killedClick_;
  Platform::Subscription creditsClick_;
  Platform::Subscription moneyClick_;
};

// The templates: the chooser "LeaderBoardSelect": Panel/{Title, Close, MostPersonnelKilled,
// MostCredits, MostMoney}; the board "Leaderboard": Panel/{Title, Close, List/Content/
// LeaderboardLineItem...}; the row "LeaderboardLineItem": {Rank, Name, Score}.
const Platform::Prefab& LeaderBoardSelectTemplate();
const Platform::Prefab& LeaderboardTemplate();
const Platform::Prefab& LeaderboardLineItemTemplate();

// Opens the chooser under the pop-up root; null when no shell runs.
Platform::GameObject* OpenLeaderBoardSelect();

}  // namespace Backend
