/*
 * Checks the client for the backend's web calls against a fake that records requests and answers
 * them from routes or its own accounts. A call gives a pending answer, which settles once the fake
 * is pumped. Failures are not exceptions: the answer carries an outcome and an error with its
 * codes. A successful login stores the session that later calls take their credentials from, so
 * the tests log in first wherever a call needs one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/services/BackendClient.h"
#include "support/FakeBackend.h"

namespace {

using Platform::BackendAuth;
using Platform::BackendClient;
using Platform::BackendConfig;
using Platform::BackendOutcome;
using Platform::HttpResponse;
using TestSupport::FakeBackend;
using Json = nlohmann::ordered_json;

class BackendClientTest : public ::testing::Test {
 protected:
  // Pumps the fake so that the answer arrives, then unwraps it. The pending call counts as
  // succeeded even when the backend refused the request, because the refusal is in the answer's
  // outcome. A test must therefore look at that as well.
  template <class T>
  static T Settled(Platform::Pending<T> pending) {
    FakeBackend::Pump();
    EXPECT_TRUE(pending.succeeded());
    return pending.value();
  }

  // Shared with the client, so a test can change routes and read what was sent. It has to be
  // declared before the client, which is built from it.
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  BackendClient client{backend, BackendConfig{FakeBackend::kBase, "OVRLX"}};
};

TEST_F(BackendClientTest, EveryAnswerBecomesASuccessOrAnErrorAnswer) {
  struct Case {
    const char* what;
    HttpResponse response;
    BackendOutcome outcome;
    const char* error;
    int httpCode;
    int errorCode;
  };
  // Well-formed JSON of 200 nested arrays, which must be refused for its depth.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // An answer the client can't make sense of becomes InvalidResponse and keeps its HTTP code, even
  // when that code is 200. If nothing came back the HTTP code is 0, and a time-out gives the same
  // error as a failed connection.
  const Case cases[] = {
      {"success", FakeBackend::Ok({{"Time", "x"}}), BackendOutcome::Success, "", 0, 0},
      {"error answer",
       FakeBackend::ErrorAnswer(400, "InvalidParams", 1000, "Invalid input parameters"),
       BackendOutcome::ErrorAnswer, "InvalidParams", 400, 1000},
      {"500 with a page",
       {500, "<html>oops</html>", {}, false},
       BackendOutcome::ErrorAnswer,
       "InvalidResponse",
       500,
       0},
      {"200 with garbage",
       {200, "\x01garbage{", {}, false},
       BackendOutcome::ErrorAnswer,
       "InvalidResponse",
       200,
       0},
      {"200 without data",
       {200, R"({"code":200,"status":"OK"})", {}, false},
       BackendOutcome::ErrorAnswer,
       "InvalidResponse",
       200,
       0},
      {"502 JSON without error members",
       {502, R"({"message":"bad gateway"})", {}, false},
       BackendOutcome::ErrorAnswer,
       "InvalidResponse",
       502,
       0},
      {"nested too deeply",
       {200, deep, {}, false},
       BackendOutcome::ErrorAnswer,
       "InvalidResponse",
       200,
       0},
      {"no answer", FakeBackend::NoAnswer("Couldn't connect to server"),
       BackendOutcome::ErrorAnswer, "ConnectionError", 0, 2},
      {"time-out",
       {0, {}, "Timeout was reached", true},
       BackendOutcome::ErrorAnswer,
       "ConnectionError",
       0,
       2},
  };
  for (const Case& c : cases) {
    // The handler refers to the current case, which is enough because the call settles within the
    // same pass and the next pass replaces the handler.
    backend->routes["/Client/Anything"] = [&c](const Json&, const std::string&) {
      return c.response;
    };
    const auto answer = Settled(client.Call("/Client/Anything", BackendAuth::None, Json::object()));
    EXPECT_EQ(answer.outcome, c.outcome) << c.what;
    EXPECT_EQ(answer.error.Error, c.error) << c.what;
    EXPECT_EQ(answer.error.HttpCode, c.httpCode) << c.what;
    EXPECT_EQ(answer.error.ErrorCode, c.errorCode) << c.what;
    if (c.outcome == BackendOutcome::Success) {
      EXPECT_EQ(answer.value.value("Time", ""), "x");
    } else {
      // Searching backwards from position 0 can only match at the start, so this checks that the
      // report begins with the endpoint.
      EXPECT_EQ(answer.error.GenerateErrorReport().rfind("/Client/Anything: ", 0), 0u) << c.what;
    }
  }
}

TEST_F(BackendClientTest, TheErrorReportCarriesTheDetailsAndIsBounded) {
  Platform::BackendError error;
  error.ApiEndpoint = "/Client/AddUsernamePassword";
  error.Error = "InvalidParams";
  error.ErrorCode = 1000;
  error.HttpCode = 400;
  error.ErrorMessage = "Invalid input parameters";
  // Each detail goes on a line of its own after the message, as the field name and its text.
  error.ErrorDetails = {{"Password", {"Password must be between 6 and 100 characters."}}};
  EXPECT_EQ(error.GenerateErrorReport(),
            "/Client/AddUsernamePassword: InvalidParams (1000), HTTP 400: Invalid input "
            "parameters\nPassword: Password must be between 6 and 100 characters.");
  error.ErrorMessage = std::string(5000, 'm');
  // The report comes out at exactly the limit, so the long message is cut and not dropped.
  EXPECT_EQ(error.GenerateErrorReport().size(), Platform::BackendError::kLongestReport);
}

TEST_F(BackendClientTest, CallsWithoutTheirCredentialAreRefusedAndSendNothing) {
  EXPECT_EQ(Settled(client.GetTime()).outcome, BackendOutcome::NotLoggedIn);
  EXPECT_EQ(Settled(client.UpdateUserData({{"k", "v"}})).outcome, BackendOutcome::NotLoggedIn);
  EXPECT_EQ(Settled(client.ExecuteFunction({std::nullopt, "DeleteRodScore", std::nullopt})).outcome,
            BackendOutcome::NotLoggedIn);
  // Nothing reached the backend, so the refusal happens in the client before a request is made.
  EXPECT_TRUE(backend->sent.empty());
  EXPECT_FALSE(client.IsClientLoggedIn());

  // Logins and the recovery e-mail go without a credential.
  (void)Settled(client.LoginWithAndroidDeviceID("device-one-1234", true, {true, true}));
  (void)Settled(client.SendAccountRecoveryEmail("a@example.com"));
  // Both requests above are looked at. An absent header reads as an empty string.
  for (const auto& sent : backend->sent) {
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("X-Authorization"), "") << sent.path;
    EXPECT_EQ(sent.Header("X-EntityToken"), "") << sent.path;
  }
}

TEST_F(BackendClientTest, ALoginReplacesTheSessionBeforeItsResultCompletes) {
  std::string ticketSeenOnCompletion;
  auto login = client.LoginWithAndroidDeviceID("device-one-1234", true, {true, true});
  // Registered before the fake is pumped, so it runs while the login completes. The time request
  // it makes is the latest one sent, and the ticket on it shows which session was in force at that
  // moment.
  login.Then([&](const auto&) {
    // What runs on the login's completion already speaks for the new account.
    (void)client.GetTime();
    ticketSeenOnCompletion = backend->sent.back().Header("X-Authorization");
  });
  const auto device = Settled(std::move(login));
  ASSERT_TRUE(device.ok());
  EXPECT_EQ(*device.value.PlayFabId, "P1");
  EXPECT_EQ(device.value.Entity.Id, "EP1");
  EXPECT_TRUE(device.value.NewlyCreated);
  EXPECT_EQ(ticketSeenOnCompletion, client.SessionTicketForTests());
  EXPECT_EQ(backend->tickets.at(ticketSeenOnCompletion), "P1");

  // The stored address has capitals and the login below does not, yet the account must be found.
  backend->accounts["P9"] = {"P9", std::nullopt, "Mail@Example.com", "secret-pass", "", {}};
  const auto email = Settled(client.LoginWithEmailAddress("mail@example.com", "secret-pass"));
  ASSERT_TRUE(email.ok());
  EXPECT_FALSE(email.value.ProfileDisplayName);
  (void)Settled(client.ExecuteFunction({std::nullopt, "DeleteRodScore", std::nullopt}));
  const auto* call = backend->Last("/CloudScript/ExecuteFunction");
  ASSERT_NE(call, nullptr);
  // The second login has taken over: the token belongs to P9 and no longer to P1.
  EXPECT_EQ(backend->tickets.at(call->Header("X-EntityToken")), "P9");
  // No entity was passed to the call, so the one from the session is filled in.
  EXPECT_EQ(call->body["Entity"], (Json{{"Id", "EP9"}, {"Type", "title_player_account"}}));
  // A parameter that was not given is left out of the body altogether, not sent as null.
  EXPECT_FALSE(call->body.contains("FunctionParameter"));

  // Every secret of the session is kept out of the log.
  const std::string leaked = "device-one-1234 secret-pass " + client.SessionTicketForTests() + " " +
                             client.EntityTokenForTests();
  // The device id comes from the first login and the password from the second, so a secret stays
  // hidden after a later login has replaced its session.
  EXPECT_EQ(Platform::Debug::Redact(leaked), "[secret] [secret] [secret] [secret]");
}

TEST_F(BackendClientTest, ALoginAnswerWithoutItsTokensIsAnErrorAndKeepsTheSession) {
  (void)Settled(client.LoginWithAndroidDeviceID("device-one-1234", true, {true, true}));
  const std::string before = client.SessionTicketForTests();
  // This answer has an id and a ticket but no entity token. Taking over just those two would leave
  // a session that mixes two accounts.
  backend->routes["/Client/LoginWithEmailAddress"] = [](const Json&, const std::string&) {
    return FakeBackend::Ok({{"PlayFabId", "P7"}, {"SessionTicket", "t"}});
  };
  const auto answer = Settled(client.LoginWithEmailAddress("a@example.com", "password1"));
  EXPECT_EQ(answer.outcome, BackendOutcome::ErrorAnswer);
  EXPECT_EQ(answer.error.Error, "InvalidResponse");
  EXPECT_EQ(client.SessionTicketForTests(), before);
  EXPECT_EQ(client.CurrentEntity()->Id, "EP1");
}

TEST_F(BackendClientTest, TheConfigurationRefusesATitleIdOrUrlThatCouldMisdirectRequests) {
  // With no URL given, the address is built from the title id.
  EXPECT_EQ(BackendClient(nullptr, {"", "OVRLX"}).baseUrl(), "https://OVRLX.playfabapi.com");
  // The closing slash is dropped, since the endpoint paths begin with one. Plain http is accepted
  // for this loopback address but refused for another host below.
  EXPECT_EQ(BackendClient(nullptr, {"http://127.0.0.1:5/", "AB12"}).baseUrl(),
            "http://127.0.0.1:5");
  // Put into the address as it is, this title id would end the host name at its slash and send the
  // requests to a different host.
  EXPECT_THROW(BackendClient(nullptr, {"", "evil.com/x?"}), std::invalid_argument);
  EXPECT_THROW(BackendClient(nullptr, {"http://example.com", "OVRLX"}), std::invalid_argument);
  // Without a transport every request is a connection error, answered at once.
  BackendClient offline(nullptr, {"", "OVRLX"});
  const auto answer = offline.Call("/Client/LoginWithAndroidDeviceID", BackendAuth::None, {});
  // The fake is not pumped here: the answer has to be there as soon as Call returns.
  ASSERT_TRUE(answer.succeeded());
  EXPECT_EQ(answer.value().error.Error, "ConnectionError");
}

}  // namespace
