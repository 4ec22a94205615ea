// Every operation of the server, with its success and its main error answers,
// checked member by member against the backend's REST description; the requests
// sent are checked against it too, so the server is shown to accept the
// described shapes.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"
#include "backend_server/SwaggerSchema.h"
#include "support/SourceTree.h"

namespace BackendTest {
namespace {

// Asks for as much as possible, so the answers contain their optional parts and the description is
// checked against them too. The loop turns on only the flags at the top level; ProfileConstraints
// is an object, so its two flags are set separately.
json AllInfo() {
  json info = GameInfoRequest();
  for (auto& [key, value] : info.items()) {
    if (value.is_boolean()) value = true;
  }
  info["ProfileConstraints"]["ShowCreated"] = true;
  info["ProfileConstraints"]["ShowLastLogin"] = true;
  return info;
}

// Pairs a running server with the parsed description, so that each call made through the helpers
// below is also a check of its shape.
class AnswerShapes : public ::testing::Test {
 protected:
  AnswerShapes() : schema(TestSupport::SourceTree() / "tests/data/backend-api") {}

  // Sends the request, expects the status, and checks request and answer.
  Answer Expect(int status, const std::string& path, const json& body,
                const httplib::Headers& headers = {}) {
    const Answer answer = server.Post(path, body, headers);
    EXPECT_EQ(answer.status, status) << path << " " << body.dump() << " -> " << answer.raw;
    // The answer is checked under the status that really came back, so an unexpected error is
    // still compared with the shape of an error.
    for (const auto& problem : schema.CheckAnswer(path, answer.status, answer.body)) {
      ADD_FAILURE() << path << " " << body.dump() << ": " << problem;
    }
    // Only requests meant to succeed are held to the description; a refused one need not follow
    // it.
    if (status == 200) {
      for (const auto& problem : schema.CheckRequest(path, body)) {
        ADD_FAILURE() << path << ": " << problem;
      }
    }
    return answer;
  }

  // Client operations are authorized by the session ticket, cloud functions by the entity token,
  // so the two helpers send different headers.
  Answer Client(int status, const std::string& op, const json& body, const Player& player) {
    return Expect(status, "/Client/" + op, body, {{"X-Authorization", player.ticket}});
  }

  Answer Function(int status, const std::string& name, const json& parameter,
                  const Player& player) {
    json body{{"Entity", {{"Id", player.entityId}, {"Type", "title_player_account"}}},
              {"FunctionName", name}};
    // A null parameter leaves the member out altogether. To send a null, it has to sit inside an
    // object, as GameName does below.
    if (!parameter.is_null()) body["FunctionParameter"] = parameter;
    return Expect(status, "/CloudScript/ExecuteFunction", body, {{"X-EntityToken", player.token}});
  }

  SwaggerSchema schema;
  // gtest builds a new fixture for each test, so accounts and trades from one test are not seen by
  // another.
  TestServer server;
};

TEST_F(AnswerShapes, SignInOperations) {
  const json device{{"TitleId", "OVRLX"},
                    {"AndroidDeviceId", "shape-device"},
                    {"CreateAccount", true},
                    {"InfoRequestParameters", AllInfo()}};
  Expect(200, "/Client/LoginWithAndroidDeviceID", device);
  // The second sign-in covers the answer for an existing account, and the check after it makes
  // sure the profile is really there to be compared.
  const Answer again = Expect(200, "/Client/LoginWithAndroidDeviceID", device);
  EXPECT_TRUE(again.Data()["InfoResultPayload"].contains("PlayerProfile"));
  Expect(400, "/Client/LoginWithAndroidDeviceID",
         {{"TitleId", "OVRLX"}, {"AndroidDeviceId", "unknown"}, {"CreateAccount", false}});
  Expect(400, "/Client/LoginWithAndroidDeviceID",
         {{"TitleId", "OTHER"}, {"AndroidDeviceId", "shape-device"}});
  Expect(200, "/Client/LoginWithIOSDeviceID",
         {{"TitleId", "OVRLX"}, {"DeviceId", "ios-1"}, {"CreateAccount", true}});
  Expect(200, "/Client/LoginWithCustomID",
         {{"TitleId", "OVRLX"},
          {"CustomId", "custom-1"},
          {"CreateAccount", true},
          {"InfoRequestParameters", GameInfoRequest()}});

  // Signs in to the account created above, by its device id.
  const Player player = server.SignIn("shape-device");
  const json account{
      {"Username", player.playfabId}, {"Email", "Shape@Example.com"}, {"Password", "secret-pass"}};
  Client(200, "AddUsernamePassword", account, player);
  // The same body again: the account now has credentials, so it is refused.
  Client(400, "AddUsernamePassword", account, player);
  Expect(200, "/Client/LoginWithEmailAddress",
         {{"TitleId", "OVRLX"},
          {"Email", "shape@example.com"},
          {"Password", "secret-pass"},
          {"InfoRequestParameters", AllInfo()}});
  Expect(400, "/Client/LoginWithEmailAddress",
         {{"TitleId", "OVRLX"}, {"Email", "shape@example.com"}, {"Password", "wrong-pass"}});
  Expect(200, "/Client/SendAccountRecoveryEmail",
         {{"TitleId", "OVRLX"}, {"Email", "SHAPE@example.com"}});
  Expect(400, "/Client/SendAccountRecoveryEmail",
         {{"TitleId", "OVRLX"}, {"Email", "nobody@example.com"}});

  const Player other = server.SignIn("shape-other");
  Client(200, "LinkAndroidDeviceID", {{"AndroidDeviceId", "second-device"}, {"ForceLink", true}},
         player);
  // The device was linked to the first player just above, so without ForceLink another account
  // cannot have it.
  Client(400, "LinkAndroidDeviceID", {{"AndroidDeviceId", "second-device"}}, other);
  Client(200, "LinkIOSDeviceID", {{"DeviceId", "ios-2"}, {"ForceLink", true}}, player);
  // ForceLink is false, which is enough for an id nobody holds; the next call shows the same id
  // refused to another player.
  Client(200, "LinkCustomID", {{"CustomId", "custom-2"}, {"ForceLink", false}}, player);
  Client(400, "LinkCustomID", {{"CustomId", "custom-2"}}, other);
}

TEST_F(AnswerShapes, PlayerDataTimeStatisticsAndTrades) {
  const Player player = server.SignIn("shape-data");
  const Player other = server.SignIn("shape-trader");
  Client(200, "UpdateUserData",
         {{"Data", {{"Cloud Save", "{}"}, {"Log File", "[]"}}}, {"Permission", "Private"}}, player);
  // Braces around one string make a JSON array with one element, so this removes a single key. The
  // request needs no Data member.
  Client(200, "UpdateUserData", {{"KeysToRemove", {"Log File"}}}, player);
  // A value of 300001 characters is refused. The read after it still finds "{}", so the refused
  // write left the stored value alone.
  Client(400, "UpdateUserData", {{"Data", {{"Cloud Save", std::string(300001, 'x')}}}}, player);
  const Answer read = Client(200, "GetUserData", {{"Keys", {"Cloud Save"}}}, player);
  EXPECT_EQ(read.Data()["Data"]["Cloud Save"]["Value"], "{}");
  Client(200, "GetTime", json::object(), player);
  // A missing ticket and an unknown one both give 401, and both answers are checked for their
  // shape.
  Expect(401, "/Client/GetTime", json::object());
  Expect(401, "/Client/GetTime", json::object(), {{"X-Authorization", "not-a-ticket"}});

  // The extra pair of braces makes Statistics an array holding one object.
  Client(200, "UpdatePlayerStatistics",
         {{"Statistics", {{{"StatisticName", "Money Made (In Trillions)"}, {"Value", 12}}}}},
         player);
  // An empty list is an error, not an update that does nothing.
  Client(400, "UpdatePlayerStatistics", {{"Statistics", json::array()}}, player);
  json constraints = GameInfoRequest()["ProfileConstraints"];
  const Answer around = Client(200, "GetLeaderboardAroundPlayer",
                               {{"StatisticName", "Money Made (In Trillions)"},
                                {"MaxResultsCount", 11},
                                {"ProfileConstraints", constraints}},
                               player);
  // Eleven results were asked for, but only this player has the statistic; the trader has signed
  // in without one and is not listed.
  EXPECT_EQ(around.Data()["Leaderboard"].size(), 1u);

  const Answer opened =
      Client(200, "OpenTrade", {{"OfferedInventoryInstanceIds", {"item-1"}}}, player);
  const std::string tradeId = opened.Data()["Trade"]["TradeId"];
  // A player cannot accept their own offer. The trade stays open after the refusal, so the other
  // player can accept it next.
  Client(400, "AcceptTrade", {{"OfferingPlayerId", player.playfabId}, {"TradeId", tradeId}},
         player);
  Client(200, "AcceptTrade",
         {{"OfferingPlayerId", player.playfabId},
          {"TradeId", tradeId},
          {"AcceptedInventoryInstanceIds", json::array()}},
         other);
  // An accepted trade can no longer be cancelled, which is why the successful cancel needs a
  // second trade.
  Client(400, "CancelTrade", {{"TradeId", tradeId}}, player);
  const Answer second = Client(200, "OpenTrade", {{"AllowedPlayerIds", {other.playfabId}}}, player);
  Client(200, "CancelTrade", {{"TradeId", second.Data()["Trade"]["TradeId"]}}, player);
}

TEST_F(AnswerShapes, CloudFunctions) {
  const Player player = server.SignIn("shape-cloud");
  // Submitted first, so that the leaderboard read next has an entry to check. The two functions
  // spell the board's key differently: LeaderBoardName here, LeaderboardName there.
  Function(200, "SubmitScore",
           {{"PlayerName", "Shape"},
            {"Score", 12.5},
            {"GameName", "Ovrelux"},
            {"LeaderBoardName", "MostCash"}},
           player);
  Function(200, "GetLeaderboard", {{"GameName", nullptr}, {"LeaderboardName", "MostCash"}}, player);
  // The parameter is a bare string here, not an object.
  Function(200, "MigrateAccount", player.playfabId, player);
  Function(200, "DeleteRodScore", nullptr, player);
  Function(400, "NoSuchFunction", nullptr, player);
  // The request is well formed as a whole; the function itself refuses a text as the score.
  Function(400, "SubmitScore", {{"Score", "high"}, {"LeaderBoardName", "MostCash"}}, player);
  Expect(401, "/CloudScript/ExecuteFunction", {{"FunctionName", "DeleteRodScore"}});
  // A valid session ticket in the entity token's header is still refused: the two credentials do
  // not stand in for each other.
  Expect(401, "/CloudScript/ExecuteFunction", {{"FunctionName", "DeleteRodScore"}},
         {{"X-EntityToken", player.ticket}});
}

}  // namespace
}  // namespace BackendTest
