// Session tickets and entity tokens: checked on every call, expiring on the real
// clock, kept across restarts.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

TEST(BackendSessions, EveryCallChecksItsTicketOrToken) {
  BackendServer::ServerConfig config;
  // A session lasts 60 seconds here, so the step of 60,001 milliseconds further down passes its
  // end by one.
  config.sessionLifetimeMs = 60'000;
  TestServer server(config);
  const Player player = server.SignIn("device-s");
  const Player other = server.SignIn("device-t");
  const json deleteRods{{"FunctionName", "DeleteRodScore"}};
  struct Case {
    const char* what;
    std::string path;
    httplib::Headers headers;
    std::string error;
    int code;
  };
  // Tickets and entity tokens are not interchangeable: each is refused in the other's header
  // exactly as a made-up value would be. A missing credential has its own error, apart from a
  // wrong one.
  const std::vector<Case> cases = {
      {"no ticket", "/Client/GetTime", {}, "NotAuthenticated", 1074},
      {"unknown ticket",
       "/Client/GetTime",
       {{"X-Authorization", "made-up"}},
       "InvalidSessionTicket",
       1100},
      {"token as ticket",
       "/Client/GetTime",
       {{"X-Authorization", player.token}},
       "InvalidSessionTicket",
       1100},
      {"no token", "/CloudScript/ExecuteFunction", {}, "EntityTokenMissing", 1334},
      {"ticket as token",
       "/CloudScript/ExecuteFunction",
       {{"X-EntityToken", player.ticket}},
       "EntityTokenInvalid",
       1335},
  };
  for (const auto& c : cases) {
    // Each path gets a body that is valid for it, so the credential is the only thing left to
    // refuse.
    const Answer answer =
        server.Post(c.path, c.path == "/Client/GetTime" ? json::object() : deleteRods, c.headers);
    EXPECT_EQ(answer.status, 401) << c.what;
    EXPECT_EQ(answer.Error(), c.error) << c.what;
    EXPECT_EQ(answer.body["errorCode"], c.code) << c.what;
  }
  // An entity token acts only for its own entity.
  const Answer foreign =
      server.Post("/CloudScript/ExecuteFunction",
                  {{"FunctionName", "DeleteRodScore"},
                   {"Entity", {{"Id", other.entityId}, {"Type", "title_player_account"}}}},
                  {{"X-EntityToken", player.token}});
  EXPECT_EQ(foreign.status, 403);
  EXPECT_EQ(foreign.Error(), "NotAuthorized");

  // Moving the server's date does not end a session; the real clock does.
  ASSERT_EQ(server.Admin("SetServerTime", {{"AdvanceSeconds", 10 * 86400}}).status, 200);
  EXPECT_EQ(server.Call("GetTime", json::object(), player).status, 200);
  server.AdvanceRealClock(60'001);
  // An expired ticket gets the same error as an unknown one, while an expired entity token has an
  // error of its own.
  EXPECT_EQ(server.Call("GetTime", json::object(), player).Error(), "InvalidSessionTicket");
  EXPECT_EQ(server.Function("DeleteRodScore", nullptr, player).Error(), "EntityTokenExpired");
  // Signing in again with the same device gives a working session after the old one has ended.
  EXPECT_EQ(server.Call("GetTime", json::object(), server.SignIn("device-s")).status, 200);
}

TEST(BackendSessions, SessionsAndDataSurviveARestart) {
  TestServer server;
  const Player player = server.SignIn("device-keep");
  ASSERT_EQ(server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "kept"}}}}, player).status,
            200);
  // The player is not signed in again, so both credentials must be recognised by the restarted
  // server: the ticket by GetUserData and the entity token by the function call at the end.
  server.Restart();
  const Answer read = server.Call("GetUserData", {{"Keys", {"Cloud Save"}}}, player);
  ASSERT_EQ(read.status, 200) << read.raw;
  EXPECT_EQ(read.Data()["Data"]["Cloud Save"]["Value"], "kept");
  EXPECT_EQ(server.Function("DeleteRodScore", nullptr, player).status, 200);
}

TEST(BackendSessions, ServerClockIsSettable) {
  TestServer server;
  const Player player = server.SignIn("device-clock");
  ASSERT_EQ(server.Admin("SetServerTime", {{"Time", "2026-12-27T10:00:00Z"}}).status, 200);
  const std::string time = server.Call("GetTime", json::object(), player).Data()["Time"];
  // The first 18 characters stop before the last digit of the seconds, which leaves up to ten
  // seconds for the clock to run on between the two calls.
  EXPECT_EQ(time.substr(0, 18), "2026-12-27T10:00:0") << time;
  // The advance is added to the time already set, so one day of 86,400 seconds leads to December
  // 28 at the same hour.
  ASSERT_EQ(server.Admin("SetServerTime", {{"AdvanceSeconds", 86400}}).status, 200);
  const std::string next = server.Call("GetTime", json::object(), player).Data()["Time"];
  EXPECT_EQ(next.substr(0, 18), "2026-12-28T10:00:0") << next;
  ASSERT_EQ(server.Call("UpdateUserData", {{"Data", {{"k", "v"}}}}, player).status, 200);
  const std::string updated =
      server.Call("GetUserData", {{"Keys", {"k"}}}, player).Data()["Data"]["k"]["LastUpdated"];
  // Stored data is stamped with the settable clock, not with the machine's date.
  EXPECT_EQ(updated.substr(0, 10), "2026-12-28");
  EXPECT_EQ(server.Admin("SetServerTime", {{"Time", "2026-02-30T00:00:00Z"}}).Error(),
            "InvalidParams");
}

}  // namespace
}  // namespace BackendTest
