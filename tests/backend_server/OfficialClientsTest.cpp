// What the backend's official clients send and read, beyond the game's own
// client: content codings in capitals, errors reported with HTTP 200, and times
// with no more fractional digits than their date formats take.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

std::string Gzip(const std::string& text) {
  httplib::detail::gzip_compressor compressor;
  std::string packed;
  EXPECT_TRUE(
      compressor.compress(text.data(), text.size(), true, [&](const char* data, size_t size) {
        packed.append(data, size);
        return true;
      }));
  return packed;
}

Answer Send(int port, const std::string& path, const std::string& body,
            const httplib::Headers& headers) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(30);
  const auto result = client.Post(path.c_str(), headers, body, "application/json");
  Answer answer;
  answer.status = result ? result->status : -1;
  if (!result) return answer;
  answer.raw = result->body;
  answer.body = json::parse(result->body, nullptr, false);
  if (answer.body.is_discarded()) answer.body = nullptr;
  return answer;
}

TEST(BackendOfficialClients, ContentCodingsAreReadInAnyLetterCase) {
  TestServer server;
  const std::string packed = Gzip(json{
      {"TitleId", "OVRLX"},
      {"AndroidDeviceId", "device-gzip"},
      {"CreateAccount", true}}.dump());
  for (const char* coding : {"gzip", "GZIP", "Gzip"}) {
    const Answer answer = Send(server.Port(), "/Client/LoginWithAndroidDeviceID", packed,
                               {{"Content-Encoding", coding}});
    EXPECT_EQ(answer.status, 200) << coding << ": " << answer.raw;
    EXPECT_TRUE(answer.body.contains("data") && answer.Data().contains("SessionTicket")) << coding;
  }
  // The body is compressed indeed: without its coding it is no JSON.
  EXPECT_EQ(Send(server.Port(), "/Client/LoginWithAndroidDeviceID", packed, {}).Error(),
            "InvalidJSONContent");
}

TEST(BackendOfficialClients, ErrorsComeWithHttp200AndTheirStatusInCodeWhenAsked) {
  TestServer server;
  const Player player = server.SignIn("device-report");
  const httplib::Headers ticket = {{"X-Authorization", player.ticket}};
  ASSERT_EQ(server
                .Admin("SetFault",
                       {{"Operation", "Client/GetUserData"}, {"Kind", "error"}, {"HttpCode", 503}})
                .status,
            200);
  struct Case {
    const char* what;
    std::string path, body;
    httplib::Headers headers;
    int status;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no ticket", "/Client/GetTime", "{}", {}, 401, "NotAuthenticated"},
      {"a bad ticket",
       "/Client/GetTime",
       "{}",
       {{"X-Authorization", "nope"}},
       401,
       "InvalidSessionTicket"},
      {"not JSON", "/Client/GetTime", "{nope", ticket, 400, "InvalidJSONContent"},
      {"a bad member", "/Client/UpdateUserData", R"({"Data":7})", ticket, 400, "InvalidParams"},
      {"an injected fault", "/Client/GetUserData", "{}", ticket, 503, "ServiceUnavailable"},
      {"no such operation", "/Client/GetEverything", "{}", ticket, 404, "InvalidAPIEndpoint"},
      {"body too large", "/Client/UpdateUserData",
       std::string(BackendServer::MaxBodyBytes(300000) + 1, ' '), ticket, 413, "BodyTooLarge"},
      {"success", "/Client/GetTime", "{}", ticket, 200, ""},
  };
  for (const auto& c : cases) {
    for (const char* report : {"", "true", "True", "false"}) {
      httplib::Headers headers = c.headers;
      if (*report) headers.emplace("X-ReportErrorAsSuccess", report);
      const bool asked = std::string(report) == "true" || std::string(report) == "True";
      const Answer answer = Send(server.Port(), c.path, c.body, headers);
      const std::string what = std::string(c.what) + ", X-ReportErrorAsSuccess '" + report + "'";
      EXPECT_EQ(answer.status, asked ? 200 : c.status) << what;
      ASSERT_TRUE(answer.body.is_object()) << what << ": " << answer.raw;
      EXPECT_EQ(answer.body.value("code", 0), c.status) << what;
      EXPECT_EQ(answer.Error(), c.error) << what;
    }
  }
}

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
  // "D" stands for a digit; everything else must match as it stands.
  const auto matches = [](const std::string& text, std::string_view shape) {
    if (text.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const bool digit = text[i] >= '0' && text[i] <= '9';
      if (shape[i] == 'D' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
  };
  const auto isTime = [&](const std::string& text) { return matches(text, "DDDD-DD-DDT"); };
  const std::string_view threeDigits = "DDDD-DD-DDTDD:DD:DD.DDDZ";
  int times = 0;
  std::function<void(const json&)> check = [&](const json& value) {
    if (value.is_structured()) {
      for (const auto& item : value) check(item);
    } else if (value.is_string() && isTime(value.get<std::string>())) {
      ++times;
      const std::string text = value.get<std::string>();
      EXPECT_TRUE(text.size() == threeDigits.size() && matches(text, threeDigits)) << value;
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
