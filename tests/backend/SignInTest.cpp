/*
 * Tests the path from connecting to a signed-in identity: device sign-in, reading the account
 * flag, merging the stored log, periodic re-sign-in, and the switch to an e-mail account. Each
 * test prepares accounts in the fake backend, starts an operation that returns a pending result,
 * and lets Settle or Pump carry it to its end. The identity and the log list are static state, so
 * they persist from one sign-in to the next within a test. Tests that care about timing hold the
 * answers back and release them step by step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabIntegrationController.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabPlayerData.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"

namespace BackendTests {
namespace {

using Backend::PlayFabCloudSave;
using Backend::PlayFabConnectionStateEnum;
using Backend::PlayFabIntegrationController;
using Backend::PlayFabLogging;
using Json = nlohmann::ordered_json;
using Platform::HttpResponse;

// The gated operations must fail with exactly this text.
constexpr const char* kNotConnected = "Not connected to Playfab";

// Adds to the backend fixture a way to start the connect sequence and to build local and stored
// logs whose records can be told apart.
class SignInTest : public BackendTest {
 protected:
  // Returns the result still pending, so the caller decides when to settle it.
  Platform::Pending<PlayFabConnectionStateEnum> Connect() {
    auto* object = PlayFabIntegrationController::Create();
    return object->GetComponent<PlayFabIntegrationController>()->StartAndConnect();
  }
  // Numbers the messages from "new 0", so a test can check the order after a merge.
  void Log(int records) {
    for (int i = 0; i < records; ++i) {
      PlayFabLogging::SaveToLocalLog("new " + std::to_string(i), "", Platform::LogType::Error);
    }
  }
  // Builds the text with the game's own serializer, so the merge reads the format it would write.
  // StoredLog(3) holds "stored 0" to "stored 2".
  static std::string StoredLog(int records) {
    std::vector<Core::LogModel> list(records);
    for (int i = 0; i < records; ++i) list[i].Message = "stored " + std::to_string(i);
    return Core::JsonSerializationFunctions::Serialize(list);
  }
};

TEST_F(SignInTest, TheConnectSequenceSignsInReadsTheFlagAndMergesTheStoredLog) {
  struct Case {
    const char* what;
    bool network;
    // Empty means that the account has no such key at all, unlike a key with another text.
    std::optional<std::string> flag;
    PlayFabConnectionStateEnum state;
    bool accountCreated;
    int flagWrites;
    // The sums are 2 + 3 = 5 where the stored log survives, 2 + 2 = 4 where the flag write has
    // replaced it, and 2 where nothing could be read.
    std::size_t logAfter;
  };
  // Two records gathered since start, three stored. With the flag set, its write and
  // the stored log's read are under way together; this backend serves the write
  // first, which replaces the stored log by the two records it carries.
  const Case cases[] = {
      {"no network", false, std::nullopt, PlayFabConnectionStateEnum::ConnectionFailed, false, 0,
       2},
      {"flag true", true, "true", PlayFabConnectionStateEnum::ConnectionSuccess, true, 1, 4},
      {"flag TRUE", true, "TRUE", PlayFabConnectionStateEnum::ConnectionSuccess, false, 0, 5},
      {"no flag", true, std::nullopt, PlayFabConnectionStateEnum::ConnectionSuccess, false, 0, 5},
  };
  for (const Case& c : cases) {
    // The identity and the log list are static and would carry over from the row before. SetUp is
    // called by hand because gtest runs it once per test, not once per row.
    Platform::StaticRegistry::ResetAll();
    backend = std::make_shared<FakeBackend>();
    SetUp();
    if (!c.network) {
      backend->routes["/Client/LoginWithAndroidDeviceID"] = [](const Json&, const std::string&) {
        return TestSupport::FakeBackend::NoAnswer("Couldn't connect to server");
      };
    }
    // Giving the device an owner makes the sign-in find P1 with its stored data instead of
    // creating an empty account.
    backend->deviceOwners[Platform::Device::UniqueIdentifier().value()] = "P1";
    auto& account = backend->accounts["P1"];
    account.playFabId = "P1";
    // Only the exact text "true" sets the flag: the row with "TRUE" ends with AccountCreated false
    // and no write.
    if (c.flag) account.data["accountCreated"] = *c.flag;
    account.data["Log File"] = StoredLog(3);
    Log(2);

    const auto connected = Settle(Connect());
    // Being offline is not a failed result: the sequence still completes, with ConnectionFailed as
    // its value.
    ASSERT_TRUE(connected.succeeded()) << c.what << ": " << connected.failure();
    EXPECT_EQ(connected.value(), c.state) << c.what;
    EXPECT_EQ(PlayFabLogin::AccountCreated, c.accountCreated) << c.what;
    EXPECT_EQ(backend->Count("/Client/UpdateUserData"), c.flagWrites) << c.what;
    ASSERT_EQ(PlayFabLogging::listOfLogs.size(), c.logAfter) << c.what;
    EXPECT_EQ(PlayFabLogging::listOfLogs.front().Message, "new 0") << "this run's records first";
    // The full order is new 0, new 1, stored 0, stored 1, stored 2. In the row with 4 the last
    // record is one of this run's, carried by the flag write.
    if (c.logAfter == 5) {
      EXPECT_EQ(PlayFabLogging::listOfLogs.back().Message, "stored 2");
    }
    if (!c.network) {
      EXPECT_EQ(PlayFabLogin::playfabId, "") << c.what;
    }
  }
}

// A device id that is there but cannot be read: the sequence fails as without a
// network, and no sign-in is sent with any other id (it would make a new account).
TEST_F(SignInTest, ADeviceIdThatCannotBeReadSendsNoSignIn) {
  // A directory under the file's name makes the id exist but be unreadable, which must not be
  // taken for an id that was never made.
  std::filesystem::create_directory(folder.Path() / "device-id");
  TestSupport::LogCapture log;
  const auto connected = Settle(Connect());
  ASSERT_TRUE(connected.succeeded()) << connected.failure();
  EXPECT_EQ(connected.value(), PlayFabConnectionStateEnum::ConnectionFailed);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 0);
  EXPECT_FALSE(PlayFabLogin::IsConnectedToPlayfab());
  EXPECT_TRUE(log.AnyContains("device id file"));
  // The iOS sign-in depends on the same unreadable id and sends nothing. The custom-id sign-in
  // does send its request, though it completes false here as well.
  EXPECT_FALSE(Settle(PlayFabLogin::LoginWithIosDeviceID()).value());
  EXPECT_FALSE(Settle(PlayFabLogin::LoginCustomIdRequest()).value());
  EXPECT_EQ(backend->Count("/Client/LoginWithIOSDeviceID"), 0);
  EXPECT_EQ(backend->Count("/Client/LoginWithCustomID"), 1) << "its own file is fine";
}

TEST_F(SignInTest, AStoredLogThatCannotBeReadFailsTheSequenceAndKeepsTheList) {
  backend->deviceOwners[Platform::Device::UniqueIdentifier().value()] = "P1";
  // The stored text is valid JSON but names a type the reader does not know, so reading fails
  // after the sign-in itself has worked.
  backend->accounts["P1"] = {"P1", std::nullopt, "", "", "", {{"Log File", R"({"$type":"X"})"}}};
  Log(1);
  const auto connected = Settle(Connect());
  // Here the pending result itself fails, unlike the offline case, which completes with a state.
  ASSERT_TRUE(connected.failed());
  EXPECT_NE(connected.failure().find("unknown type"), std::string::npos) << connected.failure();
  // The record gathered locally survives the failed merge.
  EXPECT_EQ(PlayFabLogging::listOfLogs.size(), 1u);
}

TEST_F(SignInTest, TheIdentityKeepsItsDisplayNameUntilAProfileBringsOne) {
  SignIn();
  EXPECT_EQ(PlayFabLogin::entityId, "EP1");
  EXPECT_EQ(PlayFabLogin::entityType, "title_player_account");
  // An account without a display name leaves the value empty; it does not become an empty string.
  EXPECT_FALSE(PlayFabLogin::UserDisplayName);
  backend->AccountOf("P1").displayName = "Reactor Ace";
  SignIn();
  EXPECT_EQ(PlayFabLogin::UserDisplayName, "Reactor Ace");
  // Taking the name off the account does not clear it locally: a profile without a name leaves the
  // last known one in place.
  backend->AccountOf("P1").displayName.reset();
  SignIn();
  EXPECT_EQ(PlayFabLogin::UserDisplayName, "Reactor Ace");

  // A failed sign-in keeps the whole identity.
  backend->routes["/Client/LoginWithAndroidDeviceID"] = [](const Json&, const std::string&) {
    return TestSupport::FakeBackend::ErrorAnswer(503, "ServiceUnavailable", 1123, "down");
  };
  // An error answer makes the sign-in complete with false. The earlier identity still counts as
  // connected.
  EXPECT_FALSE(Settle(PlayFabLogin::Login()).value());
  EXPECT_EQ(PlayFabLogin::playfabId, "P1");
  EXPECT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
}

// Blank text and the word "Uninitialized" count as no social name, so those rows fall through to
// the player id.
TEST_F(SignInTest, TheScorePlayerNameFallsBackFromDisplayNameToSocialNameToPlayerId) {
  struct Case {
    std::optional<std::string> displayName;
    const char* social;
    const char* expected;
  };
  // Set directly, without a sign-in, because the name is worked out from these static values
  // alone.
  PlayFabLogin::playfabId = "P42";
  for (const Case& c : {Case{"Ace", "Social", "Ace"}, Case{std::nullopt, "Uninitialized", "P42"},
                        Case{std::nullopt, "  ", "P42"}, Case{std::nullopt, "", "P42"},
                        Case{std::nullopt, "Social", "Social"}}) {
    PlayFabLogin::UserDisplayName = c.displayName;
    EXPECT_EQ(PlayFabLogin::GetScorePlayerName(c.social), c.expected);
  }
  PlayFabLogin::UserDisplayName.reset();
  EXPECT_EQ(PlayFabLogin::GetScorePlayerName(), "P42");  // the desktop has no social name
}

TEST_F(SignInTest, ReSignInCountsScaledFrameTimeAndWaitsForASignInUnderWay) {
  auto* controller =
      PlayFabIntegrationController::Create()->GetComponent<PlayFabIntegrationController>();
  controller->loginExpirationTimer = 10.0f;
  controller->currentloginExpirationTimer = 10.0f;
  // Each frame lasts one second before scaling, so count times scale is the number of seconds the
  // timer should lose.
  const auto frames = [](int count, float scale) {
    Platform::Time::SetTimeScale(scale);
    Platform::Engine::RunFrames(count, 1.0);
  };
  frames(1, 1.0f);  // the frame that starts it
  // Filled again because the starting frame may already have used some of it; the counts below
  // need exactly 10.
  controller->currentloginExpirationTimer = 10.0f;
  frames(50, 0.0f);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 0) << "time scale 0 stands still";
  // 40 frames of 0.25 seconds take exactly 10 off the timer. The value 0.25 has an exact binary
  // form, so the comparison with 0 needs no tolerance.
  frames(40, 0.25f);
  EXPECT_EQ(controller->currentloginExpirationTimer, 0.0f);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 0) << "not below 0 yet";
  // One more frame takes the timer to -0.25. Only a value below 0 triggers the sign-in, and the
  // timer is then filled to 10 again.
  frames(1, 0.25f);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 1);
  EXPECT_EQ(controller->currentloginExpirationTimer, 10.0f);
  EXPECT_TRUE(PlayFabLogin::IsConnectedToPlayfab());

  // A refresh that falls due while a sign-in is under way is skipped.
  backend->holdAnswers = true;
  // This sign-in is the second request and stays unanswered. Eleven frames of one second take the
  // timer from 10 to below 0, yet the count stays at 2.
  StartNoWait(PlayFabLogin::Login());
  frames(11, 1.0f);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 2);
  backend->ReleaseAll();
  // With the held sign-in answered, eleven more frames bring the third request.
  frames(11, 1.0f);
  EXPECT_EQ(backend->Count("/Client/LoginWithAndroidDeviceID"), 3);
}

TEST_F(SignInTest, AnEmailSignInSwitchesLinksMigratesAndHoldsTheCloudUpload) {
  // The saved game needs to exist before rods are added; its 7 rods are the score expected further
  // down.
  Core::SaveGameController::savedGame = std::make_shared<Core::SaveFileModel>();
  Core::SaveGameController::AddToRods(7);
  std::vector<double> rodScores;
  // The hook records what the sign-in submits, so the test needs no leaderboard.
  PlayFabLogin::submitRodsScore = [&rodScores](double rods) { rodScores.push_back(rods); };
  int linkedEvents = 0;
  auto linked = Backend::PlayFabEventController::AddAccountLinked([&] { ++linkedEvents; });
  SignIn();
  // The address is stored in lower case and the sign-in below uses capitals, so the match cannot
  // depend on letter case.
  backend->accounts["P9"] = {"P9", std::nullopt, "me@example.com", "password9", "", {}};

  const auto signedIn =
      Settle(PlayFabLogin::LoginMasterAccountAndMigrate("ME@example.com", "password9"));
  ASSERT_TRUE(signedIn.succeeded()) << signedIn.failure();
  EXPECT_TRUE(signedIn.value());
  EXPECT_EQ(PlayFabLogin::playfabId, "P9");
  // The link moved this device from P1 to P9, so a later device sign-in reaches the e-mail
  // account.
  EXPECT_EQ(backend->deviceOwners.at(Platform::Device::UniqueIdentifier().value()), "P9");
  EXPECT_EQ(linkedEvents, 1);
  EXPECT_EQ(backend->AccountOf("P9").data.at("accountCreated"), "true");  // the new session's
  EXPECT_TRUE(PlayFabLogin::AccountCreated);
  ASSERT_EQ(backend->functions.size(), 1u);
  EXPECT_EQ(backend->functions[0].name, "MigrateAccount");
  // The migration runs in the new session and names the account left behind, so the old id has to
  // be kept across the switch.
  EXPECT_EQ(backend->functions[0].parameter, "P1");
  EXPECT_EQ(rodScores, std::vector<double>{7});
  EXPECT_TRUE(PlayFabCloudSave::IsUploadHeldForChoice());

  // Failures: a failed link is ignored; a failed migration comes after the switch, so
  // the sign-in still succeeds and the migration's failure is logged as an exception.
  backend->routes["/Client/LinkAndroidDeviceID"] = [](const Json&, const std::string&) {
    return TestSupport::FakeBackend::ErrorAnswer(400, "LinkedDeviceAlreadyClaimed", 1, "no");
  };
  backend->routes["/CloudScript/ExecuteFunction"] = [](const Json&, const std::string&) {
    return TestSupport::FakeBackend::ErrorAnswer(400, "InvalidParams", 1000, "not yours");
  };
  {
    TestSupport::LogCapture log;
    const auto moved =
        Settle(PlayFabLogin::LoginMasterAccountAndMigrate("me@example.com", "password9"));
    ASSERT_TRUE(moved.succeeded()) << moved.failure();
    EXPECT_TRUE(moved.value());
    // Exactly one exception although two requests failed: the failed link leaves none.
    ASSERT_EQ(log.Count(Platform::LogType::Exception), 1);
    for (const auto& entry : log.Entries()) {
      if (entry.type != Platform::LogType::Exception) continue;
      // rfind with position 0 tests for a prefix, so whatever follows the error code is free to
      // change.
      EXPECT_EQ(entry.message.rfind("MigrateAccount failed. Error: /CloudScript/ExecuteFunction: "
                                    "InvalidParams (1000)",
                                    0),
                0u)
          << entry.message;
    }
  }
  EXPECT_EQ(PlayFabLogin::playfabId, "P9");
  // The rods are submitted again on the second sign-in, even though its migration failed.
  EXPECT_EQ(rodScores, (std::vector<double>{7, 7}));
  // Still only the first migration: the route above answered the second call in place of the
  // fake's own handler.
  EXPECT_EQ(backend->functions.size(), 1u);

  // A wrong password completes false and changes nothing.
  EXPECT_FALSE(
      Settle(PlayFabLogin::LoginMasterAccountAndMigrate("me@example.com", "wrong-one")).value());
  EXPECT_EQ(PlayFabLogin::playfabId, "P9");
}

TEST_F(SignInTest, CreatingTheEmailAccountSetsTheFlagOnlyOnceItsWriteIsAnswered) {
  SignIn();
  backend->holdAnswers = true;
  // A blank user name is replaced by the player id, which the AddUsernamePassword body shows
  // below.
  auto created = PlayFabLogin::CreateMasterAccountFromPanel("  ", "new@example.com", "password1");
  // Releases the answer to the account creation only. The flag write goes out after that answer
  // and is then held in its turn.
  backend->ReleaseAll();
  FakeBackend::Pump();
  ASSERT_TRUE(created.succeeded());
  EXPECT_TRUE(created.value());
  EXPECT_EQ(backend->Last("/Client/AddUsernamePassword")->body["Username"], "P1");
  EXPECT_FALSE(PlayFabLogin::AccountCreated) << "the flag write has not been answered";
  // The write is already under way and unanswered, so the route put in now decides the answer it
  // gets on release.
  backend->routes["/Client/UpdateUserData"] = [](const Json&, const std::string&) {
    return TestSupport::FakeBackend::ErrorAnswer(500, "InternalServerError", 1123, "x");
  };
  backend->ReleaseAll();
  FakeBackend::Pump();
  EXPECT_TRUE(PlayFabLogin::AccountCreated) << "set even on an error answer";
  EXPECT_EQ(PlayFabLogin::playfabId, "P1") << "the identity stays the device account";

  backend->holdAnswers = false;
  // The address and the account are both in use by now, so a second creation completes with false.
  EXPECT_FALSE(
      Settle(PlayFabLogin::CreateMasterAccount("", "new@example.com", "password1")).value());
  EXPECT_TRUE(Settle(PlayFabLogin::SendForgotPasswordEmail("NEW@example.com")).value());
  EXPECT_EQ(backend->recoveryEmails, std::vector<std::string>{"NEW@example.com"});
  EXPECT_FALSE(Settle(PlayFabLogin::SendForgotPasswordEmail("nobody@example.com")).value());
}

TEST_F(SignInTest, EveryGatedOperationFailsAtOnceWhileNotSignedInAndSendsNothing) {
  using Check = std::function<std::string()>;
  // Looks at the result without settling it. An operation that waits for anything yields the
  // marker text, which cannot equal the expected message.
  const auto failure = [](auto pending) {
    return pending.failed() ? pending.failure() : std::string("<not failed at once>");
  };
  // The operations are wrapped in functions so that each one starts in the loop below, where its
  // name is at hand for the message.
  const std::vector<std::pair<const char*, Check>> operations = {
      {"account flag", [&] { return failure(PlayFabLogin::IsLoggedIntoPlayfabAccount()); }},
      {"link", [&] { return failure(PlayFabLogin::LinkToAndroidDeviceID()); }},
      {"e-mail sign-in",
       [&] { return failure(PlayFabLogin::LoginMasterAccountAndMigrate("a@b.c", "password1")); }},
      {"create",
       [&] { return failure(PlayFabLogin::CreateMasterAccountFromPanel("", "a@b.c", "p")); }},
      {"recovery", [&] { return failure(PlayFabLogin::SendForgotPasswordEmail("a@b.c")); }},
      {"write", [&] { return failure(Backend::PlayFabPlayerData::SetPlayerTitleData({})); }},
      {"read", [&] { return failure(Backend::PlayFabPlayerData::GetPlayerTitleData({"k"})); }},
      {"cloud read", [&] { return failure(PlayFabCloudSave::GetCloudSave()); }},
      {"backup", [&] { return failure(PlayFabCloudSave::SaveDeletedSaveBackupText("{}")); }},
      {"log merge", [&] { return failure(PlayFabLogging::LoadExistingLogFiles()); }},
      {"function",
       [&] {
         auto request = Backend::PlayFabFunctions::GetExecuteFunctionRequest();
         request.FunctionName = "DeleteRodScore";
         return failure(Backend::PlayFabFunctions::ExecuteAzureFunctionBool(request));
       }},
  };
  for (const auto& [name, operation] : operations) EXPECT_EQ(operation(), kNotConnected) << name;
  TestSupport::LogCapture log;
  // This call hands back no result to inspect, so the refusal shows only as a logged exception and
  // as a flag that stays false.
  PlayFabLogin::SetAccountCreated(true);
  EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
  EXPECT_TRUE(log.AnyContains(kNotConnected));
  EXPECT_FALSE(PlayFabLogin::AccountCreated);
  // The server time is not gated: with no session it is the minimum date, unsent.
  const auto time = Backend::PlayFabGeneralCalls::GetServerTime();
  ASSERT_TRUE(time.succeeded());
  EXPECT_EQ(time.value(), Platform::DateTime::MinValue());
  // Covers the whole test: none of the calls above reached the backend.
  EXPECT_TRUE(backend->sent.empty());
}

}  // namespace
}  // namespace BackendTests
