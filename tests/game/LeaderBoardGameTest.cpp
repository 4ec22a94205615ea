#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/leaderboards/LeaderBoardController.h"
#include "core/events/EventsController.h"
#include "game/BackendGameFixture.h"
#include "platform/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/RoundController.h"
#include "support/BoardRows.h"

namespace GameTests {
namespace {

using Backend::Leaderboards::LeaderBoardController;
using Core::EventsController;
using Round::CreditsController;
using Round::MoneyController;
using Round::RoundController;
using Json = nlohmann::json;
using TestSupport::BoardRowsAt;
using TestSupport::FilledRows;
using TestSupport::ShownRow;

constexpr const char* kBoardRows = "safeArea/Leaderboard/Panel/List/Content";
constexpr const char* kLadderRows = "safeArea/Rods/Panel/List/Content";

class LeaderBoardGameTest : public BackendGameTest {
 protected:
  // Taps the widget and runs frames until the answers it asked for are in.
  void Tap(const std::string& path) {
    ASSERT_TRUE(Platform::UI::Click(path)) << path;
    Platform::Engine::RunFrame(kFrame);
    ASSERT_TRUE(Settle());
  }

  // A round in which `deaths` workers die after a revive that follows two deaths, and
  // which earns `credits` and `cash`.
  void PlayRound(int deaths, double credits, double cash) {
    RoundController::Instance->StartRound();
    Platform::Engine::RunFrame(kFrame);
    EventsController::FirePersonnelDied();
    EventsController::FirePersonnelDied();
    EventsController::FireReviveEvent();
    for (int i = 0; i < deaths; ++i) EventsController::FirePersonnelDied();
    CreditsController::creditsEarnedThisRound = credits;
    MoneyController::MoneyEarnedLastRound = cash;
    RoundController::Instance->EndRound();
    ASSERT_TRUE(Settle());
  }

  // The number of "GetLeaderboard" calls this run sent.
  int BoardFetches() const {
    int count = 0;
    for (const auto& request : transport->Requests()) {
      if (request.body.find("\"GetLeaderboard\"") != std::string::npos) ++count;
    }
    return count;
  }

  static std::string RichText(const std::string& readout) {
    Platform::GameObject* object = Platform::UI::Find("safeArea/Rods/Panel/" + readout);
    auto* label = object ? object->GetComponentInChildren<Platform::Label>(true) : nullptr;
    return label ? label->text() : "<no label>";
  }

  static std::vector<std::string> Names(const std::vector<ShownRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
      if (!row.blank()) names.push_back(row.plainName);
    }
    return names;
  }

  TestSupport::TemporaryFolder dataC;
};

// Three players, each in their own data folder: their round scores reach the three
// boards, which show them sorted, ranked from 1, with the own row in green and a name
// full of tags as it is.
TEST_F(LeaderBoardGameTest, ThreePlayersRoundsShowOnTheBoardsSortedWithTheOwnRowGreen) {
  const std::string tagged = "<size=400%><color=#FF0000>Boss</color></size><sprite=0>";
  std::vector<std::string> ids;
  struct Player {
    const std::filesystem::path folder;
    int deaths;
    double credits, cash;
  };
  const Player players[] = {
      {dataA.Path(), 4, 30, 5000}, {dataB.Path(), 9, 10, 2'500'000}, {dataC.Path(), 1, 20, 100}};
  for (const Player& player : players) {
    StartGame(player.folder);
    ids.push_back(*PlayFabLogin::playfabId);
    if (ids.size() == 2) PlayFabLogin::UserDisplayName = tagged;
    PlayRound(player.deaths, player.credits, player.cash);
  }
  ASSERT_NE(ids[0], ids[1]);
  ASSERT_NE(ids[1], ids[2]);

  // The third player, still playing, looks at the boards.
  Tap("safeArea/RoundOver/Panel/Home");
  Tap("MainMenu/Header/Leaderboard");
  struct Board {
    const char* button;
    std::vector<std::string> order;  // player ids, best first
    std::vector<std::string> scores;
  };
  const Board boards[] = {
      {"MostMoney", {ids[1], ids[0], ids[2]}, {"2.5M", "5K", "100"}},
      {"MostCredits", {ids[0], ids[2], ids[1]}, {"30", "20", "10"}},
      {"MostPersonnelKilled", {ids[1], ids[0], ids[2]}, {"9", "4", "1"}},
  };
  for (const Board& board : boards) {
    Tap(std::string("safeArea/LeaderBoardSelect/Panel/") + board.button);
    const auto rows = BoardRowsAt(kBoardRows);
    ASSERT_EQ(rows.size(), 21u) << board.button;
    ASSERT_EQ(FilledRows(rows), 3u) << board.button;
    for (std::size_t i = 0; i < 3; ++i) {
      const bool own = board.order[i] == ids[2];
      const std::string expectedName = board.order[i] == ids[1] ? tagged : board.order[i];
      EXPECT_EQ(rows[i].rank, std::to_string(i + 1)) << board.button;
      EXPECT_EQ(rows[i].score, board.scores[i]) << board.button;
      EXPECT_EQ(rows[i].plainName, expectedName) << board.button;
      EXPECT_EQ(rows[i].nameColor,
                own ? LeaderBoardController::SelectedColor : LeaderBoardController::UnselectedColor)
          << board.button << " row " << i;
    }
    Tap("safeArea/Leaderboard/Panel/Close");
  }
  EXPECT_EQ(BoardFetches(), 3);

  // Within 120 s the boards come from the cache; after it, from the server again.
  Tap("safeArea/LeaderBoardSelect/Panel/MostMoney");
  Tap("safeArea/Leaderboard/Panel/Close");
  EXPECT_EQ(BoardFetches(), 3);
  Platform::WallClock::Advance(121);
  Tap("safeArea/LeaderBoardSelect/Panel/MostMoney");
  EXPECT_EQ(BoardFetches(), 4);
  EXPECT_EQ(FilledRows(BoardRowsAt(kBoardRows)), 3u);
}

// Rods bought count on the rods board (seen once the ladder's cache has run out), and a
// sale takes the player off it at once.
TEST_F(LeaderBoardGameTest, BuyingAndSellingRodsChangeTheRodsLadder) {
  StartGame(dataA.Path());
  const std::string first = *PlayFabLogin::playfabId;
  SaveGameController::savedGame->Credits = 100;
  Tap("MainMenu/Header/Rods");
  Tap("safeArea/Rods/Panel/Buy");
  Tap("safeArea/Rods/Panel/Buy");
  EXPECT_EQ(SaveGameController::GetRod(), 2);
  EndRun();

  StartGame(dataB.Path());
  const std::string second = *PlayFabLogin::playfabId;
  SaveGameController::savedGame->Credits = 100;
  Tap("MainMenu/Header/Rods");
  EXPECT_EQ(Names(BoardRowsAt(kLadderRows)), (std::vector<std::string>{first}));
  for (int i = 0; i < 3; ++i) Tap("safeArea/Rods/Panel/Buy");
  EXPECT_EQ(RichText("Owned"), "<sprite=3> owned: 3");
  // The ladder keeps its rows until its cache runs out.
  EXPECT_EQ(Names(BoardRowsAt(kLadderRows)), (std::vector<std::string>{first}));
  Tap("safeArea/Rods/Panel/Close");
  Platform::WallClock::Advance(121);
  Tap("MainMenu/Header/Rods");
  auto rows = BoardRowsAt(kLadderRows);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{second, first}));
  EXPECT_EQ(rows[0].score, "3");
  EXPECT_EQ(rows[0].nameColor, LeaderBoardController::SelectedColor);
  EXPECT_EQ(rows[1].nameColor, LeaderBoardController::UnselectedColor);

  Tap("safeArea/Rods/Panel/Sell");
  Tap("safeArea/RodsSellConfirm/Panel/Sell");
  EXPECT_EQ(RichText("Owned"), "<sprite=3> owned: 0");
  EXPECT_EQ(Names(BoardRowsAt(kLadderRows)), (std::vector<std::string>{first}));
  const Json stored = server.Admin("GetLeaderboard", {{"LeaderboardName", "MostPURods"}});
  EXPECT_EQ(stored.dump().find(second), std::string::npos) << stored.dump();
  EXPECT_NE(stored.dump().find(first), std::string::npos) << stored.dump();
}

}  // namespace
}  // namespace GameTests
