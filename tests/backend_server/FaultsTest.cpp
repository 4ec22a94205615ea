// Injected faults, and what the server does with requests it must refuse.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Builds the body of the admin call. Members of extra, such as HttpCode, DelayMs or Count, are
// merged in at the top level.
json SetFault(const std::string& operation, const std::string& kind,
              const json& extra = json::object()) {
  json body{{"Operation", operation}, {"Kind", kind}};
  body.update(extra);
  return body;
}

// Uses the steady clock, so a change of the system time cannot distort a measurement.
double MillisecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

// Goes through the fault kinds on one running server. Setting a fault on an operation replaces the
// one it had, so the steps need no clearing in between.
TEST(BackendFaults, EachKindAnswersAsAsked) {
  TestServer server;
  const Player player = server.SignIn("device-faults");
  auto time = [&] { return server.Call("GetTime", json::object(), player); };

  ASSERT_EQ(
      server.Admin("SetFault", SetFault("Client/GetTime", "error", {{"HttpCode", 503}})).status,
      200);
  const Answer unavailable = time();
  EXPECT_EQ(unavailable.status, 503);
  EXPECT_EQ(unavailable.Error(), "ServiceUnavailable");
  EXPECT_EQ(unavailable.body["errorCode"], 1123);
  // The body repeats the HTTP status in code; errorCode is a separate number.
  EXPECT_EQ(unavailable.body["code"], 503);

  server.Admin("SetFault", SetFault("Client/GetTime", "garbage"));
  const Answer garbage = time();
  EXPECT_EQ(garbage.status, 200);
  // The HTTP status claims success while the body is not JSON, which Post reports as a null body.
  EXPECT_TRUE(garbage.body.is_null()) << garbage.raw;

  server.Admin("SetFault", SetFault("Client/GetTime", "slow", {{"DelayMs", 300}}));
  const auto started = steady_clock::now();
  EXPECT_EQ(time().status, 200);
  // Only the lower bound is checked, since a busy machine may add any delay on top.
  EXPECT_GE(MillisecondsSince(started), 300);

  // On a cloud function this kind keeps the normal answer but puts a flag in place of the result.
  // On GetUserData below it makes the body itself huge, more than 16 MiB (16 << 20 is 16777216
  // bytes).
  server.Admin("SetFault", SetFault("CloudScript/ExecuteFunction", "too-large"));
  const Answer large = server.Function(
      "SubmitScore", {{"PlayerName", "p"}, {"Score", 7}, {"LeaderBoardName", "MostCash"}}, player);
  EXPECT_EQ(large.Data()["FunctionResultTooLarge"], true);
  EXPECT_FALSE(large.Data().contains("FunctionResult"));
  server.Admin("SetFault", SetFault("Client/GetUserData", "too-large"));
  const Answer huge = server.Call("GetUserData", json::object(), player);
  EXPECT_EQ(huge.status, 200);
  EXPECT_GT(huge.raw.size(), 16u << 20);
  server.Admin("SetFault", SetFault("CloudScript/ExecuteFunction", "none"));

  // Count: the fault serves that many requests, then clears itself.
  server.Admin("SetFault", SetFault("Client/GetTime", "error", {{"Count", 1}}));
  // Without HttpCode the error is a 500. With a count of 1 the second call is already normal.
  EXPECT_EQ(time().status, 500);
  EXPECT_EQ(time().status, 200);

  // "*" covers every operation; an operation's own fault comes first; none on "*" clears all.
  server.Admin("SetFault", SetFault("*", "error", {{"HttpCode", 502}}));
  server.Admin("SetFault", SetFault("Client/GetTime", "error", {{"HttpCode", 429}}));
  // Both faults cover GetTime, and its own 429 wins over the general 502. The cloud function has
  // no fault of its own left, so it gets the 502.
  EXPECT_EQ(time().status, 429);
  EXPECT_EQ(server.Function("DeleteRodScore", nullptr, player).status, 502);
  // This removes the fault set on GetTime itself too, not just the general one; otherwise the next
  // call would still see 429.
  server.Admin("SetFault", SetFault("*", "none"));
  EXPECT_EQ(time().status, 200);
  EXPECT_EQ(server.Function("DeleteRodScore", nullptr, player).status, 200);
  // The submission ran while its answer was dropped.
  EXPECT_EQ(server.Admin("GetLeaderboard", {{"LeaderboardName", "MostCash"}})
                .Data()["Leaderboard"]
                .size(),
            1u);

  // Unknown operations and unknown kinds are refused when the fault is set, so a misspelt name
  // cannot pass unnoticed.
  EXPECT_EQ(server.Admin("SetFault", SetFault("Client/NoSuch", "error")).Error(), "InvalidParams");
  EXPECT_EQ(server.Admin("SetFault", SetFault("Client/GetTime", "explode")).Error(),
            "InvalidParams");
}

TEST(BackendFaults, FaultsFromTheCommandLineApplyFromTheStart) {
  BackendServer::ServerConfig config;
  std::string message;
  // The text form is operation=kind:number. The result is dereferenced without a check, which
  // needs a specification that parses.
  config.faults.push_back(
      *BackendServer::ParseFaultSpec("Client/LoginWithAndroidDeviceID=error:500", message));
  TestServer server(config);
  // Posted directly because SignIn would record a failure for anything but 200. It is the first
  // request the server gets, so the fault must be in place before any admin call.
  const Answer login =
      server.Post("/Client/LoginWithAndroidDeviceID",
                  {{"TitleId", "OVRLX"}, {"AndroidDeviceId", "d"}, {"CreateAccount", true}});
  EXPECT_EQ(login.status, 500);
  EXPECT_EQ(login.Error(), "InternalServerError");

  // Filling in the fault by hand goes around the text parser, so the unknown operation reaches the
  // server itself, which must refuse to start.
  config.faults = {{"Client/Unknown", {}}};
  config.faults[0].fault.kind = BackendServer::FaultKind::Error;
  EXPECT_THROW(TestServer{config}, std::invalid_argument);
}

// A hang ends when its client leaves: with a single server thread, a thread kept
// by the abandoned request would block the next client for the whole cap.
TEST(BackendFaults, AHangEndsWhenItsClientLeaves) {
  BackendServer::ServerConfig config;
  // With more threads the follow-up request could run beside a stuck one, and the test would prove
  // nothing.
  config.maxThreads = 1;
  config.hangLimit = milliseconds(60'000);
  TestServer server(config);
  const Player player = server.SignIn("device-hang");
  server.Admin("SetFault", SetFault("Client/GetTime", "hang"));
  {
    // A client of its own is needed, since the one in Post waits up to 30 seconds. This one gives
    // up after half a second, and leaving the block closes its connection.
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(0, 500'000);
    const auto held = client.Post("/Client/GetTime", {{"X-Authorization", player.ticket}}, "{}",
                                  "application/json");
    EXPECT_FALSE(held) << "a hanging request was answered";
  }
  const auto started = steady_clock::now();
  EXPECT_EQ(server.Call("GetUserData", json::object(), player).status, 200);
  // The bound lies far below the 60 second cap, so only a hang that ended early can meet it.
  EXPECT_LT(MillisecondsSince(started), 5000);
}

// A hang holds only its own request: others are answered meanwhile, and clearing
// the fault lets the held request go on to its answer.
TEST(BackendFaults, AHangHoldsOnlyItsOwnRequestUntilCleared) {
  TestServer server;
  const Player player = server.SignIn("device-held");
  server.Admin("SetFault", SetFault("Client/GetTime", "hang"));
  // The request runs on another thread because it does not return until the fault is cleared or
  // the hang reaches its cap.
  auto held = std::async(std::launch::async,
                         [&] { return server.Call("GetTime", json::object(), player); });
  // Gives the request time to reach the server and start hanging before the others are sent.
  std::this_thread::sleep_for(milliseconds(300));
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(server.Call("GetUserData", json::object(), player).status, 200);
  // A wait of zero only looks: the held request must still be open after twenty others were
  // answered.
  EXPECT_EQ(held.wait_for(milliseconds(0)), std::future_status::timeout);
  server.Admin("SetFault", SetFault("Client/GetTime", "none"));
  ASSERT_EQ(held.wait_for(milliseconds(5000)), std::future_status::ready);
  // The held request ends in a normal answer, not in an error.
  EXPECT_EQ(held.get().status, 200);
}

TEST(BackendFaults, HangsEndAtTheCapAndAtStop) {
  BackendServer::ServerConfig config;
  config.hangLimit = milliseconds(300);
  // The fault comes with the configuration, so it is active before the player signs in; it touches
  // GetTime alone and leaves the sign-in working.
  config.faults.push_back({"Client/GetTime", {BackendServer::FaultKind::Hang}});
  TestServer server(config);
  const Player player = server.SignIn("device-cap");
  const auto started = steady_clock::now();
  // Once the 300 ms cap is reached the request goes on to its normal answer.
  EXPECT_EQ(server.Call("GetTime", json::object(), player).status, 200);
  EXPECT_GE(MillisecondsSince(started), 300);

  server.Admin("SetFault", SetFault("Client/GetUserData", "hang"));
  auto held = std::async(std::launch::async,
                         [&] { return server.Call("GetUserData", json::object(), player); });
  // The wait must be long enough for the request to arrive, yet shorter than the 300 ms cap. At
  // 200 ms the hang has about 100 ms left, so Stop meets a request that is still held.
  std::this_thread::sleep_for(milliseconds(200));
  const auto stopping = steady_clock::now();
  server.Stop();
  EXPECT_LT(MillisecondsSince(stopping), 5000);
  // A request cut off by the stop may end with an error status or with no answer, which is -1, but
  // not with success.
  EXPECT_NE(held.get().status, 200);
}

TEST(BackendFaults, AdminCallsNeedTheAdminSwitch) {
  // The second argument turns the admin calls off. They then answer like a path that does not
  // exist instead of saying that access is denied.
  TestServer server({}, false);
  const Answer refused = server.Admin("SetFault", SetFault("*", "error"));
  EXPECT_EQ(refused.status, 404);
  EXPECT_EQ(refused.Error(), "InvalidAPIEndpoint");
}

TEST(BackendRequests, MalformedRequestsGetTheErrorShape) {
  TestServer server;
  const Player player = server.SignIn("device-requests");
  httplib::Client client("127.0.0.1", server.Port());
  auto post = [&](const std::string& path, const std::string& body, const char* type) {
    const auto result = client.Post(path.c_str(), {{"X-Authorization", player.ticket}}, body, type);
    Answer answer;
    answer.status = result ? result->status : -1;
    if (result) answer.body = json::parse(result->body, nullptr, false);
    return answer;
  };
  std::string deep = std::string(40, '[') + std::string(40, ']');
  struct Case {
    const char* what;
    std::string path, body;
    const char* type;
    int status;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"not JSON", "/Client/GetTime", "{nope", "application/json", 400, "InvalidJSONContent"},
      {"nested too deep", "/Client/UpdateUserData", "{\"Data\":" + deep + "}", "application/json",
       400, "InvalidJSONContent"},
      {"a list", "/Client/GetTime", "[1]", "application/json", 400, "InvalidRequest"},
      {"a number", "/Client/GetTime", "42", "application/json", 400, "InvalidRequest"},
      {"a string", "/Client/GetTime", "\"{}\"", "application/json", 400, "InvalidRequest"},
      {"null", "/Client/GetTime", "null", "application/json", 400, "InvalidRequest"},
      {"empty", "/Client/GetTime", "", "application/json", 400, "InvalidRequest"},
      {"empty, no ticket needed", "/Client/LoginWithAndroidDeviceID", "", "application/json", 400,
       "InvalidRequest"},
      {"empty, admin", "/Admin/GetRequestLog", "", "application/json", 400, "InvalidRequest"},
      {"not JSON typed", "/Client/GetTime", "{}", "text/plain", 400, "InvalidContentType"},
      {"unknown operation", "/Client/GetEverything", "{}", "application/json", 404,
       "InvalidAPIEndpoint"},
      {"unknown API", "/Server/GetTime", "{}", "application/json", 404, "InvalidAPIEndpoint"},
      {"body too large", "/Client/UpdateUserData",
       std::string(BackendServer::MaxBodyBytes(300000) + 1, ' '), "application/json", 413,
       "BodyTooLarge"},
  };
  for (const auto& c : cases) {
    const Answer answer = post(c.path, c.body, c.type);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.Error(), c.error) << c.what;
    EXPECT_EQ(answer.body.value("code", 0), c.status) << c.what;
  }
  const auto get = client.Get("/Client/GetTime");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 404);
  EXPECT_EQ(json::parse(get->body).value("error", ""), "InvalidAPIEndpoint");
  // The server still answers after all that.
  EXPECT_EQ(server.Call("GetTime", json::object(), player).status, 200);
}

}  // namespace
}  // namespace BackendTest
