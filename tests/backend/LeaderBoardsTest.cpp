/*
 * Runs the leaderboard code against a fake backend: parsing results, naming boards, submitting a
 * round's scores and caching a board's entries. The fixture's `now` serves as the wall clock, so a
 * test ages a cache by moving it. Requests are recorded at once, but their answers arrive when a
 * test pumps or settles, so a check placed before that shows what does not depend on the server.
 * Cases that expect server data sign in first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/PlayFabLogging.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/leaderboards/LeaderBoardFunctions.h"
#include "backend/leaderboards/LeaderBoardLocalDataModel.h"
#include "backend/leaderboards/LeaderBoardModels.h"
#include "backend/leaderboards/LeaderBoardTextController.h"
#include "core/events/EventsController.h"
#include "platform/DateTime.h"
#include "platform/engine/Engine.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace BackendTests {
namespace {

using Backend::PlayFabLogging;
using Core::EventsController;
using Round::CreditsController;
using Round::MoneyController;
using Json = nlohmann::ordered_json;
using Backend::Leaderboards::HighScoreModel;
using Platform::DateTime;
using Entries = std::vector<HighScoreModel>;

class LeaderBoardsTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Platform::WallClock::Set([this] { return now; });
  }

  // The parameters of the cloud function calls named `name`, in order.
  std::vector<Json> Calls(const std::string& name) const {
    std::vector<Json> found;
    for (const auto& call : backend->functions) {
      if (call.name == name) found.push_back(call.parameter);
    }
    return found;
  }

  // Serves "GetLeaderboard" with `entries` (a JSON value) and counts the requests.
  void ServeBoard(Json entries) {
    // The list is captured by value, so a later call replaces the whole answer while `fetches`
    // counts on. The route answers any cloud function with this board, whatever name was asked
    // for.
    backend->routes["/CloudScript/ExecuteFunction"] = [this, entries](const Json&,
                                                                      const std::string&) {
      ++fetches;
      return FakeBackend::Ok({{"FunctionName", "GetLeaderboard"}, {"FunctionResult", entries}});
    };
  }

  // A failed read becomes one "<failed>" entry, so a test that expects an empty board cannot pass
  // on a read that broke.
  Entries Read(Backend::Leaderboards::LeaderBoardLocalDataModel& board) {
    const auto read = Settle(board.GetLeaderBoardData());
    return read.succeeded() ? read.value() : Entries{{std::nullopt, "<failed>", "", 0, 0}};
  }

  DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
  int fetches = 0;
};

// Bad entries and bad members differ: the 3 in a list is skipped and Ann after it survives, but a
// Score of "lots" empties the whole board. A string is parsed once more as JSON and has to hold a
// list.
TEST(LeaderBoardReadingTest, ResultsReadTolerantlyAndAnythingElseIsAnEmptyBoard) {
  const Entries one = {{7, "Ann", "A1", 12.5, 1}};
  struct Case {
    const char* what;
    Json result;
    Entries expected;
  };
  const Case cases[] = {
      {"a list",
       Json::parse(R"([{"Id":7,"PlayerName":"Ann","PlayFabId":"A1","Score":12.5,"Rank":1}])"), one},
      {"a string holding a list",
       Json(R"([{"Id":7,"PlayerName":"Ann","PlayFabId":"A1","Score":12.5,"Rank":1}])"), one},
      {"camelCase members",
       Json::parse(R"([{"id":7,"playerName":"Ann","playFabId":"A1","score":12.5,"rank":1}])"), one},
      {"missing members keep their defaults",
       Json::parse(R"([{"PlayerName":"Bo"}])"),
       {{std::nullopt, "Bo", "", 0, 0}}},
      {"an entry that is no object is skipped",
       Json::parse(R"([3,{"Id":7,"PlayerName":"Ann","PlayFabId":"A1","Score":12.5,"Rank":1}])"),
       one},
      {"an empty list", Json::array(), {}},
      {"an object", Json::parse(R"({"PlayerName":"Ann"})"), {}},
      {"a number", Json(5), {}},
      {"null", Json(), {}},
      {"text that is no JSON", Json("[{\"PlayerName\":"), {}},
      {"a string holding an object", Json(R"({"a":1})"), {}},
      {"a member of the wrong type", Json::parse(R"([{"PlayerName":"Ann","Score":"lots"}])"), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Backend::Leaderboards::ReadHighScores(c.result), c.expected) << c.what;
  }
}

// The key MostCash has the title "Most Money", so a title cannot be derived from its key. A key
// without a title, here MostPURods, gives an empty string.
TEST(LeaderBoardReadingTest, TitlesNameTheThreeRoundBoardsOnly) {
  using Backend::Leaderboards::LeaderBoardTextController;
  EXPECT_EQ(LeaderBoardTextController::GetLeaderBoardName("MostCredits"), "Most Credits");
  EXPECT_EQ(LeaderBoardTextController::GetLeaderBoardName("MostCash"), "Most Money");
  EXPECT_EQ(LeaderBoardTextController::GetLeaderBoardName("MostPersonnelKilled"),
            "Most Personnel \"Retired\"");
  EXPECT_EQ(LeaderBoardTextController::GetLeaderBoardName("MostPURods"), "");
  EXPECT_EQ(Backend::Leaderboards::LeaderBoardLocalDataModel("MostCash").LeaderBoardDisplayName(),
            "Most Money");
  EXPECT_EQ(LeaderBoardTextController::GetTotalPlayersText(1234), "Total Players: 1234");
}

// 5 deaths, a revive, 3 deaths: the round's end submits 3, then the credits, then the
// cash, in that order and with the payload's exact members; the count starts again.
TEST_F(LeaderBoardsTest, ARoundsEndSubmitsItsThreeScoresInOrder) {
  SignIn();
  Backend::Leaderboards::EnsureLeaderBoardControllers();
  Platform::Engine::RunFrame(1.0 / 64);
  auto* scores = Backend::Leaderboards::LeaderBoardImplementationController::Instance;
  ASSERT_NE(scores, nullptr);
  // The revive sets the count back, so it runs 5, 0, 3; without that the score would be 8.
  for (int i = 0; i < 5; ++i) EventsController::FirePersonnelDied();
  EventsController::FireReviveEvent();
  for (int i = 0; i < 3; ++i) EventsController::FirePersonnelDied();
  CreditsController::creditsEarnedThisRound = 41.25;
  MoneyController::MoneyEarnedLastRound = 1.5e9;
  scores->SubmitScores();
  // Checked before the pump: the submit itself clears the count, without waiting for an answer.
  EXPECT_EQ(scores->deadPersonnel, 0);
  FakeBackend::Pump();

  const std::string name = PlayFabLogin::GetScorePlayerName();
  const auto submitted = Calls("SubmitScore");
  ASSERT_EQ(submitted.size(), 3u);
  // The dumped text pins the order of the members and a Score written as the decimal 3.0, not the
  // integer 3.
  EXPECT_EQ(submitted[0].dump(), Json({{"PlayerName", name},
                                       {"Score", 3.0},
                                       {"GameName", "Ovrelux"},
                                       {"LeaderBoardName", "MostPersonnelKilled"}})
                                     .dump());
  EXPECT_EQ(submitted[1]["LeaderBoardName"], "MostCredits");
  EXPECT_EQ(submitted[1]["Score"], 41.25);
  EXPECT_EQ(submitted[2]["LeaderBoardName"], "MostCash");
  EXPECT_EQ(submitted[2]["Score"], 1.5e9);
}

// A score that is no finite number is never sent (it would go out as null); without a
// sign-in nothing is sent and nothing reaches the error log.
TEST_F(LeaderBoardsTest, ScoresThatCannotBeSentAreDroppedWithoutATrace) {
  Backend::Leaderboards::LeaderBoardFunctions::SubmitScore(5, "MostCash");  // not signed in
  FakeBackend::Pump();
  EXPECT_TRUE(backend->sent.empty());
  EXPECT_TRUE(PlayFabLogging::listOfLogs.empty());

  SignIn();
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    Backend::Leaderboards::LeaderBoardFunctions::SubmitScore(bad, "MostCash");
  }
  backend->routes["/CloudScript/ExecuteFunction"] = [](const Json&, const std::string&) {
    return FakeBackend::ErrorAnswer(500, "InternalServerError", 1110, "down");
  };
  Backend::Leaderboards::LeaderBoardFunctions::SubmitScore(8, "MostCash");
  FakeBackend::Pump();
  // Four calls since the sign-in made one request: the three bad values stopped early and the 8
  // went out. Its 500 answer leaves the log empty too.
  EXPECT_EQ(backend->Count("/CloudScript/ExecuteFunction"), 1);
  EXPECT_TRUE(PlayFabLogging::listOfLogs.empty());
}

TEST_F(LeaderBoardsTest, AReadIsCachedFor120SecondsIncludedAndFetchesRightAfter) {
  SignIn();
  ServeBoard(Json::parse(R"([{"PlayerName":"Ann","PlayFabId":"A1","Score":9,"Rank":1}])"));
  Backend::Leaderboards::LeaderBoardLocalDataModel board("MostCash");
  EXPECT_EQ(Read(board).size(), 1u);
  EXPECT_EQ(fetches, 1);
  // A read spells the member LeaderboardName and sends a null GameName, while a submit uses
  // LeaderBoardName and a real game name.
  EXPECT_EQ(backend->Last("/CloudScript/ExecuteFunction")->body["FunctionParameter"].dump(),
            R"({"GameName":null,"LeaderboardName":"MostCash"})");

  // A score sent meanwhile does not show until the cache runs out.
  ServeBoard(Json::parse(R"([{"PlayerName":"Ann","PlayFabId":"A1","Score":9,"Rank":1},
                             {"PlayerName":"Bo","PlayFabId":"B2","Score":4,"Rank":2}])"));
  // At an age of exactly 120 seconds the old single entry still comes back; one tick more brings
  // both entries.
  now = now.AddSeconds(120);
  EXPECT_EQ(Read(board).size(), 1u);
  EXPECT_EQ(fetches, 1);
  now.Ticks += 1;
  EXPECT_EQ(Read(board).size(), 2u);
  EXPECT_EQ(fetches, 2);

  // A clock set back before the last fetch does not keep the cache.
  now = now.AddSeconds(-3600);
  // The clock is now 3600 seconds before the last fetch. Checking only for an age above 120 would
  // keep the cache until the clock caught up, so a negative age has to fetch too.
  EXPECT_EQ(Read(board).size(), 2u);
  EXPECT_EQ(fetches, 3);
}

// Failures are cached like answers. The signed-out read is at 0 s and the garbage answer at 121 s;
// the read at 221 s still gets that failure, aged 100 s, and the one at 242 s, aged 121 s, fetches
// again.
TEST_F(LeaderBoardsTest, AFailedFetchShowsAnEmptyBoardFor120Seconds) {
  Backend::Leaderboards::LeaderBoardLocalDataModel board("MostCredits");
  EXPECT_TRUE(Read(board).empty());  // not signed in
  SignIn();
  backend->routes["/CloudScript/ExecuteFunction"] = [](const Json&, const std::string&) {
    return FakeBackend::Ok({{"FunctionResult", "garbage"}});
  };
  now = now.AddSeconds(121);
  EXPECT_TRUE(Read(board).empty());
  ServeBoard(Json::parse(R"([{"PlayerName":"Ann","PlayFabId":"A1","Score":9,"Rank":1}])"));
  now = now.AddSeconds(100);
  EXPECT_TRUE(Read(board).empty());
  // The garbage route does not touch the counter, so 0 means that the good board has not been
  // requested yet.
  EXPECT_EQ(fetches, 0);
  now = now.AddSeconds(21);
  EXPECT_EQ(Read(board).size(), 1u);
  EXPECT_TRUE(PlayFabLogging::listOfLogs.empty());
}

TEST_F(LeaderBoardsTest, RemovePlayerTakesTheFirstMatchOnlyAndKeepsTheCacheTime) {
  Backend::Leaderboards::LeaderBoardLocalDataModel board("MostPURods");
  // Ann is listed twice, to tell removing the first match from removing every match.
  board.leaderBoard = {{1, "Ann", "A1", 3, 1}, {2, "Bo", "B2", 2, 2}, {3, "Ann", "A1", 1, 3}};
  board.LastTimeUpdated = now;
  board.RemovePlayer("Z9");
  EXPECT_EQ(board.leaderBoard.size(), 3u);
  board.RemovePlayer("a1");  // exact comparison
  EXPECT_EQ(board.leaderBoard.size(), 3u);
  board.RemovePlayer("A1");
  ASSERT_EQ(board.leaderBoard.size(), 2u);
  EXPECT_EQ(board.leaderBoard[0].PlayFabId, "B2");
  EXPECT_EQ(board.leaderBoard[1].Id, 3);
  // An unchanged time means that a removal neither prolongs the cache nor forces a fetch that
  // could bring the player back.
  EXPECT_EQ(board.LastTimeUpdated, now);
}

// The answer to a read that outlives its board completes the read and writes nothing.
TEST_F(LeaderBoardsTest, AnAnswerAfterTheBoardIsGoneCompletesTheReadOnly) {
  SignIn();
  ServeBoard(Json::parse(R"([{"PlayerName":"Ann","PlayFabId":"A1","Score":9,"Rank":1}])"));
  backend->holdAnswers = true;
  auto board = std::make_unique<Backend::Leaderboards::LeaderBoardLocalDataModel>("MostCash");
  auto read = board->GetLeaderBoardData();
  // The order matters: the request is under way, the board is destroyed, and only then is the
  // answer released, so it completes with no board to write to.
  board.reset();
  backend->ReleaseAll();
  read = Settle(std::move(read));
  ASSERT_TRUE(read.succeeded());
  EXPECT_EQ(read.value().size(), 1u);
}

}  // namespace
}  // namespace BackendTests
