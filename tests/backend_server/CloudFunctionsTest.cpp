// The game's four cloud functions and the boards behind them.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

// Submissions spell the member LeaderBoardName, while GetLeaderboard expects LeaderboardName. The
// two are not interchangeable, as the refused parameters below show.
json Score(const std::string& name, double score, const std::string& board) {
  return {
      {"PlayerName", name}, {"Score", score}, {"GameName", "Ovrelux"}, {"LeaderBoardName", board}};
}

// Fetches a board as the given player. On an error it records a failure and returns an empty
// array, so callers can still ask for its size.
json Board(TestServer& server, const Player& player, const std::string& board) {
  const Answer answer = server.Function(
      "GetLeaderboard", {{"GameName", nullptr}, {"LeaderboardName", board}}, player);
  EXPECT_EQ(answer.status, 200) << answer.raw;
  return answer.status == 200 ? answer.Data()["FunctionResult"] : json::array();
}

TEST(BackendCloudFunctions, RoundBoardsKeepTheBestAndTheRodsBoardAdds) {
  TestServer server;
  const Player ann = server.SignIn("ann");
  const Player bob = server.SignIn("bob");
  // The best score is in the middle, so a board that kept the first or the last one would fail:
  // 50, 80, 20 must leave 80.
  for (double score : {50.0, 80.0, 20.0})
    server.Function("SubmitScore", Score("Ann", score, "MostCash"), ann);
  server.Function("SubmitScore", Score("Bob", 60, "MostCash"), bob);
  // Three submissions of 1 must add up to 3 on this board, where a board keeping the best would
  // show 1.
  for (int i = 0; i < 3; ++i) server.Function("SubmitScore", Score("Ann", 1, "MostPURods"), ann);
  // The name differs from the one on the cash board. That board is read afterwards and must still
  // say Bob, so a name belongs to the entry it was sent with.
  server.Function("SubmitScore", Score("Bobby", 2, "MostPURods"), bob);

  const json cash = Board(server, ann, "MostCash");
  ASSERT_EQ(cash.size(), 2u) << cash.dump();
  EXPECT_EQ(cash[0]["PlayFabId"], ann.playfabId);
  EXPECT_EQ(cash[0]["Score"], 80.0);
  EXPECT_EQ(cash[0]["Rank"], 1.0);
  EXPECT_EQ(cash[1]["PlayerName"], "Bob");
  EXPECT_EQ(cash[1]["Rank"], 2.0);
  // The JSON library compares numbers by value, whether integer or floating point, so the
  // comparisons above say nothing about the type. Here it is asked for directly.
  EXPECT_TRUE(cash[0]["Id"].is_number_integer());

  const json rods = Board(server, bob, "MostPURods");
  ASSERT_EQ(rods.size(), 2u);
  EXPECT_EQ(rods[0]["Score"], 3.0);
  EXPECT_EQ(rods[1]["PlayerName"], "Bobby");
  // GameName may also be left out.
  EXPECT_EQ(server.Function("GetLeaderboard", {{"LeaderboardName", "MostPURods"}}, bob)
                .Data()["FunctionResult"],
            rods);

  // No parameter is needed: the score removed is the caller's own. Bob's entry on the same board
  // and Ann's on the cash board must survive.
  const Answer deleted = server.Function("DeleteRodScore", nullptr, ann);
  ASSERT_EQ(deleted.status, 200);
  EXPECT_EQ(deleted.Data()["FunctionResult"], true);
  const json after = Board(server, bob, "MostPURods");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["PlayFabId"], bob.playfabId);
  EXPECT_EQ(Board(server, ann, "MostCash").size(), 2u);
  // A board nobody has submitted to is an empty list, not an error.
  EXPECT_EQ(Board(server, ann, "MostCredits"), json::array());
}

// Each case breaks one function's parameter and expects the offending member as a key of
// errorDetails, by its full path within the request.
TEST(BackendCloudFunctions, BadParametersAreRefusedNamingTheMember) {
  TestServer server;
  const Player player = server.SignIn("device-bad");
  struct Case {
    std::string function;
    json parameter;
    std::string error, field;
  };
  // A null parameter is left out of the request by Function, so that SubmitScore case covers a
  // missing parameter. The GetLeaderboard case uses the spelling of submissions and is therefore
  // told that LeaderboardName is absent. MigrateAccount wants a string and gets an object.
  const std::vector<Case> cases = {
      {"SubmitScore",
       {{"PlayerName", "p"}, {"Score", "many"}, {"LeaderBoardName", "MostCash"}},
       "InvalidParams",
       "FunctionParameter.Score"},
      {"SubmitScore",
       {{"PlayerName", "p"}, {"Score", 1}},
       "InvalidParams",
       "FunctionParameter.LeaderBoardName"},
      {"SubmitScore", json::array({1, 2}), "InvalidParams", "FunctionParameter"},
      {"SubmitScore", nullptr, "InvalidParams", "FunctionParameter"},
      {"GetLeaderboard",
       {{"LeaderBoardName", "MostCash"}},
       "InvalidParams",
       "FunctionParameter.LeaderboardName"},
      {"MigrateAccount", {{"PlayFabId", "X"}}, "InvalidParams", "FunctionParameter"},
      {"Unknown", nullptr, "CloudScriptNotFound", "FunctionName"},
  };
  for (const auto& c : cases) {
    const Answer answer = server.Function(c.function, c.parameter, player);
    EXPECT_EQ(answer.status, 400) << c.function << " " << c.parameter.dump();
    EXPECT_EQ(answer.Error(), c.error) << answer.raw;
    EXPECT_TRUE(answer.body["errorDetails"].contains(c.field)) << answer.raw;
  }
  // None of the refused submissions may have left an entry behind.
  EXPECT_EQ(server.Function("GetLeaderboard", {{"LeaderboardName", "MostCash"}}, player)
                .Data()["FunctionResult"],
            json::array());
}

// The game's e-mail sign-in on a second device: the device account P, then the
// e-mail account C signs in, takes the device over, and asks to migrate P.
TEST(BackendCloudFunctions, MigrateAccountMovesAnOwnedAccountOnly) {
  TestServer server;
  const Player previous = server.SignIn("new-phone");
  // The scores are chosen so that each board shows a different outcome: P leads on MostCash with
  // 90 to 10, C leads on MostCredits with 50 to 5, and only P has rods.
  server.Function("SubmitScore", Score("P", 90, "MostCash"), previous);
  server.Function("SubmitScore", Score("P", 5, "MostCredits"), previous);
  server.Function("SubmitScore", Score("P", 4, "MostPURods"), previous);
  // One key is shared with the e-mail account and one is not, to tell keeping from copying.
  server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "phone save"}, {"Only On Phone", "x"}}}},
              previous);

  const Player account = server.SignUp("old-phone", "player@example.com", "player pass");
  server.Function("SubmitScore", Score("C", 10, "MostCash"), account);
  server.Function("SubmitScore", Score("C", 50, "MostCredits"), account);
  server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "account save"}}}}, account);

  const Player stranger = server.SignIn("stranger");
  // A player id is public (every board shows it): knowing it proves nothing.
  const Answer refused = server.Function("MigrateAccount", previous.playfabId, stranger);
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.Error(), "NotAuthorized");
  // An id that belongs to nobody gets a different error from one the caller may not touch.
  EXPECT_EQ(server.Function("MigrateAccount", "0123456789ABCDEF", stranger).Error(),
            "AccountNotFound");

  const Answer login = server.Post(
      "/Client/LoginWithEmailAddress",
      {{"TitleId", "OVRLX"}, {"Email", "player@example.com"}, {"Password", "player pass"}});
  // The ids stay those of the same account; only the ticket and token come from the new sign-in.
  Player signedIn = account;
  signedIn.ticket = login.Data()["SessionTicket"];
  signedIn.token = login.Data()["EntityToken"]["EntityToken"];
  // The right password for C gives no claim on P as long as the phone is still linked to P.
  EXPECT_EQ(server.Function("MigrateAccount", previous.playfabId, signedIn).Error(),
            "NotAuthorized");
  // ForceLink moves the phone from P to C. Holding P's device is what makes the following
  // migration allowed, so this must come before it.
  ASSERT_EQ(server
                .Call("LinkAndroidDeviceID",
                      {{"AndroidDeviceId", "new-phone"}, {"ForceLink", true}}, signedIn)
                .status,
            200);
  const Answer migrated = server.Function("MigrateAccount", previous.playfabId, signedIn);
  ASSERT_EQ(migrated.status, 200) << migrated.raw;
  // Its own id, as a double submit sends it, is fine and changes nothing.
  EXPECT_EQ(server.Function("MigrateAccount", signedIn.playfabId, signedIn).status, 200);

  // The two entries become one under C's id with the better score: 90 from P here, and C's own 50
  // on the credits board.
  const json cash = Board(server, signedIn, "MostCash");
  ASSERT_EQ(cash.size(), 1u);
  EXPECT_EQ(cash[0]["PlayFabId"], account.playfabId);
  EXPECT_EQ(cash[0]["Score"], 90.0);
  EXPECT_EQ(Board(server, signedIn, "MostCredits")[0]["Score"], 50.0);
  // Rod scores are not carried over: P's 4 is neither added to C nor left on the board.
  EXPECT_EQ(Board(server, signedIn, "MostPURods"), json::array());
  const json data = server.Call("GetUserData", json::object(), signedIn).Data()["Data"];
  // On a key both accounts have, C's value stays; a key only P had is copied.
  EXPECT_EQ(data["Cloud Save"]["Value"], "account save");
  EXPECT_EQ(data["Only On Phone"]["Value"], "x");
  // The phone now signs in to C, so the player does not fall back to the old account.
  EXPECT_EQ(server.SignIn("new-phone").playfabId, account.playfabId);
}

}  // namespace
}  // namespace BackendTest
