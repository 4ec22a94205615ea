// Player data: writes, removals, versions, visibility and the backend's limits.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

TEST(BackendUserData, WritesRemovesAndCountsVersions) {
  TestServer server;
  const Player player = server.SignIn("device-data");
  auto update = [&](const json& body) { return server.Call("UpdateUserData", body, player); };
  // The version counts calls and not keys: three keys written together give version 1.
  EXPECT_EQ(
      update({{"Data", {{"Cloud Save", "one"}, {"Log File", "[]"}, {"accountCreated", "false"}}}})
          .Data()["DataVersion"],
      1);
  // A null value removes its key. The blanks around the name are ignored, so this removes "Log
  // File", as the single key left at the end shows.
  EXPECT_EQ(
      update({{"Data", {{"Cloud Save", "two"}, {" Log File ", nullptr}}}}).Data()["DataVersion"],
      2);
  // A call that only removes keys raises the version too.
  EXPECT_EQ(update({{"KeysToRemove", {"accountCreated"}}}).Data()["DataVersion"], 3);
  const Answer all = server.Call("GetUserData", json::object(), player);
  EXPECT_EQ(all.Data()["DataVersion"], 3);
  ASSERT_EQ(all.Data()["Data"].size(), 1u) << all.raw;
  EXPECT_EQ(all.Data()["Data"]["Cloud Save"]["Value"], "two");
  // No permission was sent with the writes, so this is the default.
  EXPECT_EQ(all.Data()["Data"]["Cloud Save"]["Permission"], "Private");
  // Absent keys are simply missing; an unchanged version returns nothing.
  EXPECT_EQ(server.Call("GetUserData", {{"Keys", {"Deleted Save Backup"}}}, player).Data()["Data"],
            json::object());
  // Version 3 is the current one, so nothing has changed since and the data comes back empty.
  EXPECT_EQ(server.Call("GetUserData", {{"IfChangedFromDataVersion", 3}}, player).Data()["Data"],
            json::object());
}

TEST(BackendUserData, AnotherPlayerSeesOnlyPublicKeys) {
  TestServer server;
  const Player owner = server.SignIn("device-owner");
  const Player reader = server.SignIn("device-reader");
  server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "secret"}}}}, owner);
  // The permission applies to the key written in this call; the one stored before it stays
  // private.
  server.Call("UpdateUserData", {{"Data", {{"Shown", "public"}}}, {"Permission", "Public"}}, owner);
  const Answer seen = server.Call("GetUserData", {{"PlayFabId", owner.playfabId}}, reader);
  ASSERT_EQ(seen.status, 200);
  // The private key is left out silently: the call succeeds and gives no sign that more exists.
  EXPECT_EQ(seen.Data()["Data"].size(), 1u);
  EXPECT_EQ(seen.Data()["Data"]["Shown"]["Value"], "public");
  EXPECT_EQ(server.Call("GetUserData", {{"PlayFabId", "0000000000000000"}}, reader).Error(),
            "AccountNotFound");
}

TEST(BackendUserData, RefusesWhatBreaksALimitAndWritesNothingOfIt) {
  BackendServer::ServerConfig config;
  config.valueSizeLimit = 1000;
  TestServer server(config);
  const Player player = server.SignIn("device-limits");
  // Exactly 1000 characters must be accepted, while the first case below fails with 1001. This is
  // also the one successful write, so version 1 and this value are what must remain at the end.
  ASSERT_EQ(
      server.Call("UpdateUserData", {{"Data", {{"Cloud Save", std::string(1000, 'x')}}}}, player)
          .status,
      200);
  json eleven = json::object();
  for (int i = 0; i < 11; ++i) eleven["key" + std::to_string(i)] = "v";
  struct Case {
    const char* what;
    json body;
    // The field is the request member that errorDetails must name.
    std::string error, field;
  };
  // The first case pairs an oversized value with a valid "Log File", so a partial write would
  // leave a second key behind. In the third, six writes and five removals make eleven keys
  // although neither list holds that many, and the error is put on KeysToRemove. Each other case
  // breaks a single rule, so the expected error can have only that cause.
  const std::vector<Case> cases = {
      {"value over the limit",
       {{"Data", {{"Cloud Save", std::string(1001, 'y')}, {"Log File", "[]"}}}},
       "DataLengthExceeded",
       "Data"},
      {"eleven keys", {{"Data", eleven}}, "InvalidParams", "Data"},
      {"eleven keys with removals",
       {{"Data", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}}},
        {"KeysToRemove", {"g", "h", "i", "j", "k"}}},
       "InvalidParams",
       "KeysToRemove"},
      {"key with a !", {{"Data", {{"!hidden", "v"}}}}, "InvalidParams", "Data"},
      {"blank key", {{"Data", {{"  ", "v"}}}}, "InvalidParams", "Data"},
      {"long key", {{"Data", {{std::string(101, 'k'), "v"}}}}, "KeyLengthExceeded", "Data"},
      {"number value", {{"Data", {{"Cloud Save", 5}}}}, "InvalidParams", "Data"},
      {"data not an object", {{"Data", "text"}}, "InvalidParams", "Data"},
      {"unknown permission",
       {{"Data", {{"a", "1"}}}, {"Permission", "Secret"}},
       "InvalidParams",
       "Permission"},
      {"written and removed",
       {{"Data", {{"a", "1"}}}, {"KeysToRemove", {"a"}}},
       "DeleteKeyConflict",
       "KeysToRemove"},
  };
  for (const auto& c : cases) {
    const Answer answer = server.Call("UpdateUserData", c.body, player);
    EXPECT_EQ(answer.status, 400) << c.what;
    EXPECT_EQ(answer.Error(), c.error) << c.what << ": " << answer.raw;
    EXPECT_TRUE(answer.body["errorDetails"].contains(c.field)) << c.what << ": " << answer.raw;
  }
  const Answer stored = server.Call("GetUserData", json::object(), player);
  // Refused calls must not raise the version either. Together with the single key and its old
  // value, this shows that none of them was applied even in part.
  EXPECT_EQ(stored.Data()["DataVersion"], 1);
  EXPECT_EQ(stored.Data()["Data"].size(), 1u) << stored.raw;
  EXPECT_EQ(stored.Data()["Data"]["Cloud Save"]["Value"], std::string(1000, 'x'));
}

}  // namespace
}  // namespace BackendTest
