/*
 * Runs the game's backend calls against a fake backend that records what was sent, then holds each
 * recorded request against a description of the REST interface. The first test drives the calls in
 * an order that lets later ones succeed and also compares the set of paths reached. The second
 * hands the same checker requests that are wrong on purpose, so a clean result in the first test
 * cannot come from a checker that finds nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/BackendFixture.h"
#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabGeneralCalls.h"
#include "support/RequestDescription.h"

namespace BackendTests {
namespace {

using Backend::PlayFabFunctions;
using Json = nlohmann::ordered_json;

TEST_F(BackendTest, EveryRequestTheGameSendsMatchesTheRestDescription) {
  // The session comes first because gated calls fail without sending anything while not signed in.
  // The account is created before the recovery and e-mail sign-in calls that use its address.
  // Results are dropped: only what was sent counts here.
  SignIn();
  (void)Settle(PlayFabLogin::IsLoggedIntoPlayfabAccount());
  (void)Settle(PlayFabLogin::CreateMasterAccountFromPanel("", "me@example.com", "password1"));
  (void)Settle(PlayFabLogin::SendForgotPasswordEmail("me@example.com"));
  (void)Settle(PlayFabLogin::LoginMasterAccountAndMigrate("me@example.com", "password1"));
  (void)Settle(Backend::PlayFabCloudSave::SaveTextToCloud("{}"));
  (void)Settle(Backend::PlayFabCloudSave::GetCloudSave());
  (void)Settle(Backend::PlayFabGeneralCalls::GetServerTime());
  auto request = PlayFabFunctions::GetExecuteFunctionRequest();
  request.FunctionName = "DeleteRodScore";
  (void)Settle(PlayFabFunctions::ExecuteAzureFunctionBool(request));
  // The leaderboards' payloads go through the same call.
  request.FunctionName = "GetLeaderboard";
  // GameName is an explicit JSON null, not an absent member.
  request.FunctionParameter = Json{{"GameName", nullptr}, {"LeaderboardName", "MostCash"}};
  (void)Settle(PlayFabFunctions::ExecuteAzureFunction(request));

  const TestSupport::RequestDescription description;
  std::set<std::string> paths;
  for (const auto& sent : backend->sent) {
    paths.insert(sent.path);
    // Problems are added as non-fatal failures, so one run reports the mismatches of all requests
    // together with their bodies.
    for (const auto& problem : description.Check(sent.request, FakeBackend::kBase)) {
      ADD_FAILURE() << problem << "\n  body: " << sent.request.body;
    }
  }
  // Equality works both ways: a call that stops sending loses its path, and a new path must be
  // added here. Repeated requests count once, as with the two ExecuteFunction calls above.
  EXPECT_EQ(paths,
            (std::set<std::string>{"/Client/LoginWithAndroidDeviceID", "/Client/GetUserData",
                                   "/Client/UpdateUserData", "/Client/AddUsernamePassword",
                                   "/Client/SendAccountRecoveryEmail",
                                   "/Client/LoginWithEmailAddress", "/Client/LinkAndroidDeviceID",
                                   "/Client/GetTime", "/CloudScript/ExecuteFunction"}));
}

TEST(RequestDescription, FindsEveryKindOfMismatch) {
  const TestSupport::RequestDescription description;
  // Only a prefix for the addresses; this test sends nothing.
  const std::string base = "http://127.0.0.1:1";
  const std::vector<Platform::HttpHeader> json = {{"Content-Type", "application/json"}};
  const std::vector<Platform::HttpHeader> ticket = {{"Content-Type", "application/json"},
                                                    {"X-Authorization", "T"}};
  struct Case {
    const char* what;
    Platform::HttpRequest request;
    // A fragment of the expected message, not the whole text.
    const char* problem;
  };
  const Case cases[] = {
      {"unknown operation", {base + "/Client/Nothing", json, "{}"}, "no such POST operation"},
      {"required member",
       {base + "/Client/SendAccountRecoveryEmail", json, R"({"Email":"a"})"},
       "lacks the required member TitleId"},
      {"unknown member",
       {base + "/Client/GetTime", ticket, R"({"Extra":1})"},
       "has the member Extra"},
      {"wrong type",
       {base + "/Client/LinkAndroidDeviceID", ticket,
        R"({"AndroidDeviceId":"d","ForceLink":"yes"})"},
       "where the description has boolean"},
      {"missing ticket",
       {base + "/Client/UpdateUserData", json, R"({"Data":{}})"},
       "X-Authorization missing"},
      {"ticket on a login",
       {base + "/Client/LoginWithEmailAddress", ticket,
        R"({"TitleId":"T","Email":"e","Password":"p"})"},
       "X-Authorization sent"},
      {"no JSON type",
       {base + "/Client/GetTime", {{"X-Authorization", "T"}}, "{}"},
       "Content-Type"},
  };
  for (const Case& c : cases) {
    const auto problems = description.Check(c.request, base);
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    // A case may report further problems and still pass. With no problem at all the joined text is
    // empty, the search gives npos and the case fails.
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.what << ": " << all;
  }
}

}  // namespace
}  // namespace BackendTests
