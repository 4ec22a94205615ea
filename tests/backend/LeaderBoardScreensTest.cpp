#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/leaderboards/LeaderBoardServices.h"
#include "backend/ui/PlutoniumRodLadderPrefab.h"
#include "core/models/PlayerDailyReward.h"
#include "core/save/SaveGameController.h"
#include "core/ui/LeaderboardsOpener.h"
#include "core/ui/PopUpRoot.h"
#include "game/MainSceneFixture.h"
#include "platform/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/BackendClient.h"
#include "platform/storage/DataFolder.h"
#include "round/Ports.h"
#include "support/BoardRows.h"
#include "support/FakeBackend.h"
#include "support/Ports.h"

namespace GameTests {
namespace {

using Backend::PlayFabLogin;
using Backend::Leaderboards::LeaderBoardController;
using Json = nlohmann::ordered_json;
using TestSupport::BoardRowsAt;
using TestSupport::FakeBackend;
using TestSupport::FilledRows;

constexpr const char* kChooser = "safeArea/LeaderBoardSelect/Panel/";
constexpr const char* kBoard = "safeArea/Leaderboard/Panel/";
constexpr const char* kBoardRows = "safeArea/Leaderboard/Panel/List/Content";
constexpr const char* kLadderRows = "safeArea/Rods/Panel/List/Content";

// The main scene over the in-process fake backend, signed in, with the boards served
// from `entries` and a clock the test moves.
class LeaderBoardScreensTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // The fake backend knows the time: the calendar of daily rewards waits for another
    // day, so that it does not cover the boards.
    SaveGameController::savedGame->PlayerDailyReward->NextCheckTime =
        std::numeric_limits<std::int64_t>::max();
    Platform::DataFolder::Set(folder.Path());
    Backend::PlayFabService::Set(std::make_shared<Platform::BackendClient>(
        backend, Platform::BackendConfig{FakeBackend::kBase, "OVRLX"}));
    TestSupport::SetPort(&Round::Ports::scoreSink, Backend::Leaderboards::MakeRoundScoreSink());
    TestSupport::SetPort(&Round::Ports::rodsBoard, Backend::Leaderboards::MakeRodsBoardService());
    Backend::Leaderboards::WireLeaderBoardServices();
    Platform::WallClock::Set([this] { return now; });
    const auto signedIn = PlayFabLogin::Login();
    FakeBackend::Pump();
    ASSERT_TRUE(signedIn.done() && signedIn.value());
    me = *PlayFabLogin::playfabId;
    backend->routes["/CloudScript/ExecuteFunction"] = [this](const Json& body, const std::string&) {
      const std::string name = body.value("FunctionName", "");
      Json result = true;
      if (name == "GetLeaderboard") {
        ++fetches;
        result = entries;
      } else if (name == "DeleteRodScore" && failSale) {
        return FakeBackend::ErrorAnswer(500, "InternalServerError", 1110, "down");
      }
      return FakeBackend::Ok({{"FunctionName", name}, {"FunctionResult", result}});
    };
  }

  // `count` entries ranked from 1, the second one the player's own.
  void Serve(int count) {
    entries = Json::array();
    for (int i = 0; i < count; ++i) {
      entries.push_back({{"PlayerName", "Player " + std::to_string(i + 1)},
                         {"PlayFabId", i == 1 ? me : "OTHER" + std::to_string(i)},
                         {"Score", 2'000'000.0 - i * 250'000},
                         {"Rank", i + 1}});
    }
  }
  void ExpireCaches() { now = now.AddSeconds(121); }
  static void Pump() {
    FakeBackend::Pump();
    Frames(1);
  }
  // Rows under the board panel, whether it is shown or back in the pool.
  static std::size_t ActiveChildren(const char* path) {
    Platform::GameObject* content = Platform::GameObject::FindWithPath(path, true);
    std::size_t active = 0;
    for (std::size_t i = 0; content && i < content->childCount(); ++i) {
      active += content->child(i)->activeSelf() ? 1 : 0;
    }
    return active;
  }

  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  Platform::DateTime now = Platform::DateTime::FromUnixSeconds(1'800'000'000);
  Json entries = Json::array();
  std::string me;
  int fetches = 0;
  bool failSale = false;
};

TEST_F(LeaderBoardScreensTest, ABoardShowsItsEntriesThenBlankRowsUpTo21) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Leaderboard"));
  ASSERT_TRUE(Active("safeArea/LeaderBoardSelect"));
  struct Case {
    int entries;
    std::size_t rows;
  };
  for (const Case c : {Case{0, 21}, Case{5, 21}, Case{20, 21}, Case{21, 21}, Case{30, 30}}) {
    Serve(c.entries);
    ExpireCaches();
    ASSERT_TRUE(Tap(kChooser + std::string("MostCredits")));
    Pump();
    EXPECT_EQ(Text(kBoard + std::string("Title")), "Most Credits");
    const auto rows = BoardRowsAt(kBoardRows);
    EXPECT_EQ(rows.size(), c.rows) << c.entries << " entries";
    EXPECT_EQ(FilledRows(rows), static_cast<std::size_t>(c.entries));
    for (std::size_t i = static_cast<std::size_t>(c.entries); i < rows.size(); ++i) {
      EXPECT_TRUE(rows[i].blank()) << "row " << i;
    }
    ASSERT_TRUE(Tap(kBoard + std::string("Close")));
    EXPECT_FALSE(Active("safeArea/Leaderboard"));
    EXPECT_TRUE(Active("safeArea/LeaderBoardSelect"));  // the chooser stays underneath
  }
}

// The player's own entry, and only it, is green in all three labels; scores of a
// million and more are abbreviated; a name full of tags is shown as it is.
TEST_F(LeaderBoardScreensTest, RowsColourTheOwnEntryAndShowNamesLiterally) {
  Serve(3);
  const std::string tagged = "<color=#FF0000><size=300%>Boss</size></color><sprite=3><link=x>";
  entries[2]["PlayerName"] = tagged;
  LoadMainScene();
  ASSERT_NE(Core::LeaderboardsOpener::Open(), nullptr);  // the settings' way in
  ASSERT_TRUE(Tap(kChooser + std::string("MostMoney")));
  Pump();
  EXPECT_EQ(Text(kBoard + std::string("Title")), "Most Money");
  const auto rows = BoardRowsAt(kBoardRows);
  ASSERT_EQ(rows.size(), 21u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Platform::Color expected =
        i == 1 ? LeaderBoardController::SelectedColor : LeaderBoardController::UnselectedColor;
    EXPECT_EQ(rows[i].rankColor, expected) << i;
    EXPECT_EQ(rows[i].nameColor, expected) << i;
    EXPECT_EQ(rows[i].scoreColor, expected) << i;
  }
  EXPECT_EQ(rows[0].rank, "1");
  EXPECT_EQ(rows[0].score, "2M");
  EXPECT_EQ(rows[1].score, "1.75M");
  EXPECT_EQ(rows[2].plainName, tagged);

  // Closed and opened again within 120 s: the cached entries, no request.
  ASSERT_TRUE(Tap(kBoard + std::string("Close")));
  ASSERT_TRUE(Tap(kChooser + std::string("MostMoney")));
  EXPECT_EQ(FilledRows(BoardRowsAt(kBoardRows)), 3u);
  EXPECT_EQ(fetches, 1);
  // A reused row starts blank and white.
  for (auto& entry : entries) entry["PlayFabId"] = "SOMEONE ELSE";
  ASSERT_TRUE(Tap(kBoard + std::string("Close")));
  ASSERT_TRUE(Tap(kChooser + std::string("MostPersonnelKilled")));
  EXPECT_EQ(Text(kBoard + std::string("Title")), "Most Personnel \"Retired\"");
  Pump();
  for (const auto& row : BoardRowsAt(kBoardRows)) {
    EXPECT_EQ(row.nameColor, LeaderBoardController::UnselectedColor);
  }
}

// An answer that arrives after its panel was closed fills nothing, also not the panel
// reused meanwhile: closing and reopening before the answers gives one set of rows.
TEST_F(LeaderBoardScreensTest, LateAnswersNeverFillAClosedOrReusedPanel) {
  Serve(4);
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Leaderboard"));
  backend->holdAnswers = true;
  ASSERT_TRUE(Tap(kChooser + std::string("MostCredits")));
  ASSERT_TRUE(Tap(kBoard + std::string("Close")));
  backend->ReleaseAll();
  Pump();
  EXPECT_EQ(ActiveChildren("Leaderboard/Panel/List/Content"), 0u);

  ExpireCaches();
  ASSERT_TRUE(Tap(kChooser + std::string("MostCredits")));
  ASSERT_TRUE(Tap(kBoard + std::string("Close")));
  ASSERT_TRUE(Tap(kChooser + std::string("MostCredits")));
  EXPECT_EQ(backend->HeldCount(), 2u);
  backend->ReleaseAll();
  Pump();
  const auto rows = BoardRowsAt(kBoardRows);
  EXPECT_EQ(rows.size(), 21u);
  EXPECT_EQ(FilledRows(rows), 4u);
}

// The rods ladder: a reopening before the first answer gives one set of rows; a sale
// refills it without the player's entry; a sale whose cloud call fails still shows.
TEST_F(LeaderBoardScreensTest, TheLadderKeepsOneSetOfRowsAndFollowsEverySale) {
  Serve(5);
  SaveGameController::savedGame->PlutoniumRods = 4;
  LoadMainScene();
  backend->holdAnswers = true;
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  ASSERT_TRUE(Tap("safeArea/Rods/Panel/Close"));
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  EXPECT_EQ(BoardRowsAt(kLadderRows).size(), 0u);  // the next opening starts empty
  backend->ReleaseAll();
  Pump();
  auto rows = BoardRowsAt(kLadderRows);
  EXPECT_EQ(rows.size(), 21u);
  EXPECT_EQ(FilledRows(rows), 5u);
  EXPECT_EQ(rows[1].nameColor, LeaderBoardController::SelectedColor);

  ASSERT_TRUE(Tap("safeArea/Rods/Panel/Sell"));
  ASSERT_TRUE(Tap("safeArea/RodsSellConfirm/Panel/Sell"));
  EXPECT_FALSE(Active("safeArea/RodsSellConfirm"));
  EXPECT_EQ(RichText("safeArea/Rods/Panel/Owned"), "<sprite=3> owned: 4");  // not answered yet
  backend->holdAnswers = false;
  backend->ReleaseAll();
  Pump();
  EXPECT_EQ(RichText("safeArea/Rods/Panel/Owned"), "<sprite=3> owned: 0");
  rows = BoardRowsAt(kLadderRows);
  EXPECT_EQ(FilledRows(rows), 4u);  // served from the cache, without the player's entry
  for (const auto& row : rows) EXPECT_EQ(row.nameColor, LeaderBoardController::UnselectedColor);

  failSale = true;
  SaveGameController::savedGame->PlutoniumRods = 2;
  ASSERT_TRUE(Tap("safeArea/Rods/Panel/Close"));
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  ASSERT_TRUE(Tap("safeArea/Rods/Panel/Sell"));
  ASSERT_TRUE(Tap("safeArea/RodsSellConfirm/Panel/Sell"));
  Pump();
  EXPECT_EQ(RichText("safeArea/Rods/Panel/Owned"), "<sprite=3> owned: 0");
  EXPECT_EQ(BoardRowsAt(kLadderRows).size(), 21u);
}

// A scene reload while fetches wait: the answers find their panels gone and touch
// nothing (AddressSanitizer watches this); the new scene's panels work.
TEST_F(LeaderBoardScreensTest, AnswersAfterASceneReloadTouchNothing) {
  Serve(3);
  LoadMainScene();
  backend->holdAnswers = true;
  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));
  ASSERT_TRUE(Tap("safeArea/Rods/Panel/Close"));
  ASSERT_TRUE(Tap("MainMenu/Header/Leaderboard"));
  ASSERT_TRUE(Tap(kChooser + std::string("MostMoney")));
  // Over the board, as the header would if it could be reached.
  ASSERT_NE(Core::SpawnPopUp(Backend::PlutoniumRodLadderTemplate()), nullptr);
  EXPECT_EQ(backend->HeldCount(), 3u);
  LoadMainScene();
  Frames(2);
  backend->ReleaseAll();
  Pump();
  EXPECT_FALSE(Active("safeArea/Leaderboard"));
  EXPECT_FALSE(Active("safeArea/Rods"));

  ASSERT_TRUE(Tap("MainMenu/Header/Rods"));  // the rods board is cached by now
  EXPECT_EQ(FilledRows(BoardRowsAt(kLadderRows)), 3u);
  EXPECT_EQ(fetches, 3);
}

}  // namespace
}  // namespace GameTests
