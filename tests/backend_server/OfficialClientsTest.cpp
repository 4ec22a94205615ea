// What the backend's official clients read, beyond the game's own client: times
// with no more fractional digits than their date formats take.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

// The official client reads "yyyy-MM-ddTHH:mm:ss.FFFZ" and kin: no more than
// three fractional digits. Every time in the answers below is checked.
TEST(BackendOfficialClients, TimesHaveThreeFractionalDigitsAndAZ) {
  TestServer server;
  const Player player = server.SignUp("device-times", "times@example.com", "secret-pass");
  server.Call("UpdateUserData", {{"Data", {{"k", "v"}}}}, player);
  const std::string trade = server.Call("OpenTrade", json::object(), player)
                                .Data()["Trade"]
                                .value("TradeId", std::string());
  server.Call("CancelTrade", {{"TradeId", trade}}, player);
  server.Post("/Client/SendAccountRecoveryEmail",
              {{"TitleId", "OVRLX"}, {"Email", "times@example.com"}});
  json info = GameInfoRequest();
  info["GetUserAccountInfo"] = true;
  info["GetUserData"] = true;
  info["ProfileConstraints"]["ShowCreated"] = true;
  info["ProfileConstraints"]["ShowLastLogin"] = true;
  const std::vector<Answer> answers = {
      server.Post("/Client/LoginWithAndroidDeviceID", {{"TitleId", "OVRLX"},
                                                       {"AndroidDeviceId", "device-times"},
                                                       {"InfoRequestParameters", info}}),
      server.Call("GetTime", json::object(), player),
      server.Call("GetUserData", json::object(), player),
      server.Call("OpenTrade", json::object(), player),
      server.Admin("GetRecoveryEmails"),
      server.Admin("GetRequestLog"),
  };
  const std::regex aTime(R"(\d{4}-\d\d-\d\dT.*)");
  const std::regex threeDigits(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  int times = 0;
  std::function<void(const json&)> check = [&](const json& value) {
    if (value.is_structured()) {
      for (const auto& item : value) check(item);
    } else if (value.is_string() && std::regex_match(value.get<std::string>(), aTime)) {
      ++times;
      EXPECT_TRUE(std::regex_match(value.get<std::string>(), threeDigits)) << value;
    }
  };
  for (const auto& answer : answers) {
    EXPECT_EQ(answer.status, 200) << answer.raw;
    check(answer.body);
  }
  // LastLoginTime, TokenExpiration, three Created, LastLogin, LastUpdated twice,
  // OpenedAt, the e-mail's Time, GetTime's Time and the request log's times.
  EXPECT_GT(times, 12);
}

}  // namespace
}  // namespace BackendTest
