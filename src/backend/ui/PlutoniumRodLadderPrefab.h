#pragma once

#include <vector>

#include "backend/leaderboards/LeaderBoardModels.h"
#include "backend/ui/LeaderboardRows.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Backend::Leaderboards {
class LeaderBoardLocalDataModel;
}

namespace Backend {

class LeaderboardLineItemPrefab;

// The rods screen: the rods owned, their build-up, the heat and money bonuses, the
// price of the next rod, buying one rod, selling all (after a confirmation), a help
// pop-up, and the online rods board as a ladder of at least 21 rows. Its texts are
// written when it opens, after a purchase on it and after a sale; the ladder is filled
// when it opens and after a sale. It lives with the boards' screens because it shows
// the rods board with their rows; the rods themselves are PlutoniumRodsController's.
class PlutoniumRodLadderPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* questionButton = nullptr;
  Platform::Button* buyRodsButton = nullptr;
  Platform::Button* sellRodsButton = nullptr;
  Platform::Label* rodsCost = nullptr;
  Platform::Label* rodsOwned = nullptr;
  Platform::Label* electricityOwned = nullptr;
  Platform::Label* heatBonus = nullptr;
  Platform::Label* moneyBonus = nullptr;
  Platform::GameObject* spawnArea = nullptr;
  Platform::Prefab leaderboardLineItemPrefab;
  Platform::Prefab plutoniumRodSellRodsConfirmPrefab;
  Platform::Prefab plutoniumRodLadderExplainPrefab;
  Backend::Leaderboards::LeaderBoardLocalDataModel* leaderBoardLocalDataModel = nullptr;
  std::vector<Backend::Leaderboards::HighScoreModel> highScore;
  std::vector<LeaderboardLineItemPrefab*> spawnedRanks;

  PlutoniumRodLadderPrefab() { spawnedRanks.reserve(LeaderboardRows::kMinimumRows); }

  void WriteTexts();
  // Empties the ladder and fills it when the board's cached read answers. Only the
  // latest fill of the current showing fills: an earlier one still waiting, or one
  // whose screen was closed or unloaded meanwhile, is dropped.
  void FillLadder();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ShowGeneration generation_;
  Platform::Subscription onSold_;
  Platform::Subscription closeClick_;
  Platform::Subscription questionClick_;
  Platform::Subscription buyClick_;
  Platform::Subscription sellClick_;
};

// Asks before all rods are sold; confirming starts the sale and closes at once.
class PlutoniumRodSellRodsConfirmPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Button* sellRodsButton = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription closeClick_;
  Platform::Subscription sellClick_;
};

// What rods do, with a close button.
class PlutoniumRodLadderExplainPrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription closeClick_;
};

// The rods screen "Rods": Panel/{Icon, Title, Help, Close, Owned, BuildUp, HeatBonus,
// MoneyBonus, Buy/Cost, Sell, LadderTitle, List/Content/LeaderboardLineItem...}; the
// confirmation "RodsSellConfirm": Panel/{Text, Sell, Cancel}; the help "RodsHelp":
// Panel/{Title, Text, Close}. All open under the pop-up root.
const Platform::Prefab& PlutoniumRodLadderTemplate();
const Platform::Prefab& PlutoniumRodSellRodsConfirmTemplate();
const Platform::Prefab& PlutoniumRodLadderExplainTemplate();

}  // namespace Backend
