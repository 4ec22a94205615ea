// Sign-in, e-mail accounts, device links and recovery e-mails.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// With create set to false the request only looks the device up, so an unknown device gives an
// error instead of a new account.
json DeviceLogin(const std::string& device, bool create = true) {
  return {{"TitleId", "OVRLX"},
          {"AndroidDeviceId", device},
          {"CreateAccount", create},
          {"InfoRequestParameters", GameInfoRequest()}};
}

// Asks for no extra player information, so the answer is expected to carry no InfoResultPayload.
json EmailLogin(const std::string& email, const std::string& password) {
  return {{"TitleId", "OVRLX"}, {"Email", email}, {"Password", password}};
}

TEST(BackendAccounts, DeviceSignInCreatesTheAccountOnceAndThenFindsIt) {
  TestServer server;
  const Answer first = server.Post("/Client/LoginWithAndroidDeviceID", DeviceLogin("device-a"));
  const Answer second = server.Post("/Client/LoginWithAndroidDeviceID", DeviceLogin("device-a"));
  ASSERT_EQ(first.status, 200);
  ASSERT_EQ(second.status, 200);
  EXPECT_TRUE(first.Data()["NewlyCreated"]);
  EXPECT_FALSE(second.Data()["NewlyCreated"]);
  // The account and its entity stay the same across sign-ins, while the session ticket and the
  // entity token are new each time.
  EXPECT_EQ(first.Data()["PlayFabId"], second.Data()["PlayFabId"]);
  EXPECT_EQ(first.Data()["EntityToken"]["Entity"], second.Data()["EntityToken"]["Entity"]);
  // Each sign-in is a new session.
  EXPECT_NE(first.Data()["SessionTicket"], second.Data()["SessionTicket"]);
  EXPECT_NE(first.Data()["EntityToken"]["EntityToken"],
            second.Data()["EntityToken"]["EntityToken"]);

  EXPECT_EQ(server.Post("/Client/LoginWithAndroidDeviceID", DeviceLogin("device-b", false)).Error(),
            "AccountNotFound");
  // The device is known, so the title is the only thing that can be refused here.
  json otherTitle = DeviceLogin("device-a");
  otherTitle["TitleId"] = "ABCD";
  EXPECT_EQ(server.Post("/Client/LoginWithAndroidDeviceID", otherTitle).Error(), "InvalidTitleId");
  // The title id is accepted in lower case. CreateAccount can be left out because the account
  // already exists.
  EXPECT_EQ(server
                .Post("/Client/LoginWithAndroidDeviceID",
                      {{"TitleId", "ovrlx"}, {"AndroidDeviceId", "device-a"}})
                .status,
            200);
}

// Official clients send only the flags they set: a missing flag is false, as on
// the backend, and a flag that is there must still be a boolean.
TEST(BackendAccounts, SignInInfoFlagsNamedOnlyInPartAreAnswered) {
  TestServer server;
  ASSERT_EQ(server.Post("/Client/LoginWithAndroidDeviceID", DeviceLogin("device-flags")).status,
            200);
  // Stores something first, so that the row with GetUserData set has data to return.
  server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "{}"}}}}, server.SignIn("device-flags"));
  struct Case {
    const char* what;
    json info;
    // Both lists are compared whole and in order, so a member too many fails a row just as a
    // missing one does.
    std::vector<std::string> payload;  // the members of InfoResultPayload
    std::vector<std::string> profile;  // the members of its PlayerProfile
  };
  // The rows build on each other: the two version members come with no flag set at all, a profile
  // always holds PlayerId and TitleId, and ShowCreated adds Created to it.
  const std::vector<Case> cases = {
      {"no flag", json::object(), {"UserDataVersion", "UserReadOnlyDataVersion"}, {}},
      {"two flags",
       {{"GetUserData", true}, {"GetUserInventory", false}},
       {"UserData", "UserDataVersion", "UserReadOnlyDataVersion"},
       {}},
      {"a profile, constraints in part",
       {{"GetPlayerProfile", true}, {"ProfileConstraints", {{"ShowCreated", true}}}},
       {"PlayerProfile", "UserDataVersion", "UserReadOnlyDataVersion"},
       {"Created", "PlayerId", "TitleId"}},
      {"empty constraints",
       {{"GetPlayerProfile", true}, {"ProfileConstraints", json::object()}},
       {"PlayerProfile", "UserDataVersion", "UserReadOnlyDataVersion"},
       {"PlayerId", "TitleId"}},
  };
  // Takes the member names in the order the JSON object yields them, which is the order the
  // expected lists must follow.
  auto keys = [](const json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
  };
  for (const auto& c : cases) {
    json login = DeviceLogin("device-flags");
    login["InfoRequestParameters"] = c.info;
    const Answer answer = server.Post("/Client/LoginWithAndroidDeviceID", login);
    ASSERT_EQ(answer.status, 200) << c.what << ": " << answer.raw;
    const json& payload = answer.Data()["InfoResultPayload"];
    EXPECT_EQ(keys(payload), c.payload) << c.what;
    // The profile list is checked only when there is a profile. A profile that is wrongly missing
    // has already failed the comparison of the payload's members.
    if (payload.contains("PlayerProfile")) {
      EXPECT_EQ(keys(payload["PlayerProfile"]), c.profile) << c.what;
    }
  }

  // A text and the number 1 are both refused where a boolean belongs, at the top level and inside
  // the constraints. Each request has one bad flag, hence one entry in errorDetails.
  for (const json& info :
       {json{{"GetUserData", "yes"}}, json{{"ProfileConstraints", {{"ShowCreated", 1}}}}}) {
    json login = DeviceLogin("device-flags");
    login["InfoRequestParameters"] = info;
    const Answer refused = server.Post("/Client/LoginWithAndroidDeviceID", login);
    EXPECT_EQ(refused.Error(), "InvalidParams") << info.dump();
    EXPECT_EQ(refused.body["errorDetails"].size(), 1u) << refused.raw;
  }
  // The same leniency towards missing constraint flags must hold outside sign-in.
  const Answer around =
      server.Call("GetLeaderboardAroundPlayer",
                  {{"StatisticName", "Rods"}, {"ProfileConstraints", {{"ShowDisplayName", true}}}},
                  server.SignIn("device-flags"));
  EXPECT_EQ(around.status, 200) << around.raw;
}

TEST(BackendAccounts, EmailAccountSignsInWithTheAddressInAnyLetterCase) {
  TestServer server;
  // The address is registered in mixed case, so each of the sign-ins below has to ignore case on
  // both sides to match it.
  const Player device = server.SignUp("device-e", "Mixed.Case@Example.COM", "correct horse");
  for (const char* email :
       {"Mixed.Case@Example.COM", "mixed.case@example.com", "MIXED.CASE@EXAMPLE.COM"}) {
    const Answer login =
        server.Post("/Client/LoginWithEmailAddress", EmailLogin(email, "correct horse"));
    ASSERT_EQ(login.status, 200) << email << " " << login.raw;
    EXPECT_EQ(login.Data()["PlayFabId"], device.playfabId);
    EXPECT_FALSE(login.Data().contains("InfoResultPayload"));
  }
  const Answer wrong = server.Post("/Client/LoginWithEmailAddress",
                                   EmailLogin("mixed.case@example.com", "wrong horse"));
  // Uses the right password with an address nobody has. Comparing whole bodies keeps any part of
  // the answer from telling which addresses are registered.
  const Answer unknown = server.Post("/Client/LoginWithEmailAddress",
                                     EmailLogin("nobody@example.com", "correct horse"));
  EXPECT_EQ(wrong.status, 400);
  EXPECT_EQ(wrong.Error(), "InvalidEmailOrPassword");
  // An unknown address answers exactly as a wrong password does.
  EXPECT_EQ(unknown.body, wrong.body);

  // The address is taken in any case; a username is taken in any case too.
  const Player other = server.SignIn("device-f");
  EXPECT_EQ(server
                .Call("AddUsernamePassword",
                      {{"Username", "someone"},
                       {"Email", "MIXED.case@example.com"},
                       {"Password", "another pass"}},
                      other)
                .Error(),
            "EmailAddressNotAvailable");
  // The sign-up gave the first account its player id as user name, so the lower-case form of that
  // id must count as taken.
  EXPECT_EQ(server
                .Call("AddUsernamePassword",
                      {{"Username", Lower(device.playfabId)},
                       {"Email", "other@example.com"},
                       {"Password", "another pass"}},
                      other)
                .Error(),
            "UsernameNotAvailable");
  // Name and address are both free here, so the refusal can only come from the credentials the
  // account already has.
  EXPECT_EQ(
      server
          .Call("AddUsernamePassword",
                {{"Username", "fresh"}, {"Email", "fresh@example.com"}, {"Password", "pass word"}},
                device)
          .Error(),
      "AccountAlreadyLinked");
}

TEST(BackendAccounts, UsernamePasswordAndEmailRulesNameTheField) {
  TestServer server;
  const Player player = server.SignIn("device-rules");
  struct Case {
    std::string username, email, password;
    // The field is the key expected in errorDetails, so that a form can mark the right input.
    std::string error, field;  // empty: accepted
  };
  // All rows use one player, so the accepted row must stay last: after it the account has
  // credentials, and a later row would be refused for that instead. The rows stand next to the
  // limits: 2 and 21 characters are refused for a name, 5 and 101 for a password, while 100 pass.
  // A space in a name has an error code of its own.
  const std::vector<Case> cases = {
      {"ab", "a@example.com", "123456", "InvalidParams", "Username"},
      {std::string(21, 'u'), "a@example.com", "123456", "InvalidParams", "Username"},
      {"bad name", "a@example.com", "123456", "InvalidUsername", "Username"},
      {"abc", "not-an-address", "123456", "InvalidParams", "Email"},
      {"abc", "a@example.com", "12345", "InvalidParams", "Password"},
      {"abc", "a@example.com", std::string(101, 'p'), "InvalidParams", "Password"},
      {"abc", "a@example.com", std::string(100, 'p'), "", ""},
  };
  for (const auto& c : cases) {
    const Answer answer = server.Call(
        "AddUsernamePassword",
        {{"Username", c.username}, {"Email", c.email}, {"Password", c.password}}, player);
    if (c.error.empty()) {
      EXPECT_EQ(answer.status, 200) << answer.raw;
      continue;
    }
    EXPECT_EQ(answer.status, 400) << c.username << " " << c.email;
    EXPECT_EQ(answer.Error(), c.error) << answer.raw;
    EXPECT_TRUE(answer.body["errorDetails"].contains(c.field)) << answer.raw;
  }
  // The first player now has credentials, so the other ends of the ranges need a new one: a name
  // of 20 characters and a password of 6.
  const Player fresh = server.SignIn("device-rules-2");
  EXPECT_EQ(server
                .Call("AddUsernamePassword",
                      {{"Username", "abcdefghijklmnopqrst"},
                       {"Email", "t@example.com"},
                       {"Password", "123456"}},
                      fresh)
                .status,
            200);
}

TEST(BackendAccounts, ForceLinkMovesTheDeviceToTheCallersAccount) {
  TestServer server;
  const Player phone = server.SignIn("phone");
  const Player email = server.SignUp("tablet", "owner@example.com", "owner pass");
  // Without ForceLink a device that belongs to another account is refused, and the sign-in after
  // it proves that the refusal moved nothing.
  EXPECT_EQ(server.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "phone"}}, email).Error(),
            "LinkedDeviceAlreadyClaimed");
  EXPECT_EQ(server.SignIn("phone").playfabId, phone.playfabId);
  // ForceLink takes the device away from its old account, so signing in with the phone now reaches
  // the e-mail account.
  ASSERT_EQ(
      server.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "phone"}, {"ForceLink", true}}, email)
          .status,
      200);
  EXPECT_EQ(server.SignIn("phone").playfabId, email.playfabId);
  // The account keeps its first device too.
  EXPECT_EQ(server.SignIn("tablet").playfabId, email.playfabId);
}

TEST(BackendAccounts, RecoveryEmailIsRecordedForAKnownAddressOnly) {
  TestServer server;
  // The address is registered, requested and listed with different capitals, which shows below
  // which of the forms is kept.
  server.SignUp("device-r", "Lost@Example.com", "lost pass");
  EXPECT_EQ(server
                .Post("/Client/SendAccountRecoveryEmail",
                      {{"TitleId", "OVRLX"}, {"Email", "LOST@example.com"}})
                .status,
            200);
  EXPECT_EQ(server
                .Post("/Client/SendAccountRecoveryEmail",
                      {{"TitleId", "OVRLX"}, {"Email", "unknown@example.com"}})
                .Error(),
            "AccountNotFound");
  const Answer sent = server.Admin("GetRecoveryEmails");
  // Two requests but one entry: the unknown address was answered with an error and left no record.
  ASSERT_EQ(sent.Data()["Emails"].size(), 1u);
  // The record holds the address as it was registered, not as the request spelled it.
  EXPECT_EQ(sent.Data()["Emails"][0]["Email"], "Lost@Example.com");
}

}  // namespace
}  // namespace BackendTest
