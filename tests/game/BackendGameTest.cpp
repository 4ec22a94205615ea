/*
 * Drives whole game runs against a local server: a test changes the live record or signs in, runs
 * frames, then compares the server's stored data with the record in memory and in the local file.
 * Answers arrive only while frames run, so Await or Settle has to stand between an action and a
 * check of its effect on the server. The live record and the account id are statics that StartGame
 * resets, so a value needed across runs is copied first. Faults set on the server make requests
 * hang, fail or answer garbage until a test sets "none".
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabIntegrationController.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabPlayerData.h"
#include "game/BackendGameFixture.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"

namespace GameTests {
namespace {

using Backend::PlayFabCloudSave;
using Backend::PlayFabLogging;
using Json = nlohmann::json;

// Matches any part of a message, so callers can pass just the fixed beginning of a text whose end
// varies. It searches the whole list, so a match doesn't prove that the latest action wrote the
// record.
bool HasRecord(const std::string& text) {
  for (const auto& record : PlayFabLogging::listOfLogs) {
    if (record.Message.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(BackendGameTest, TheFirstStartCreatesTheAccountAndASaveSendsTheRecordWithTheErrorLog) {
  StartGame(dataA.Path());
  ASSERT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
  // Asks the server itself for the account, so the id held by the client is checked against an
  // independent source.
  const Json account = server.Admin(
      "FindAccount", {{"AndroidDeviceId", Platform::Device::UniqueIdentifier().value()}});
  ASSERT_TRUE(account.is_object());
  EXPECT_EQ(account["PlayFabId"], *PlayFabLogin::playfabId);
  // Signing in by device id leaves this flag false; the next test sees it turn true once an e-mail
  // account is made.
  EXPECT_FALSE(PlayFabLogin::AccountCreated);

  // Logged before the save because the error log goes up with it; an error logged afterwards would
  // miss the upload that Settle waits for.
  Platform::Debug::LogError("A test error on the main thread");
  SaveGameController::savedGame->Gems = 123;
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  const auto data = server.UserData(*PlayFabLogin::playfabId);
  ASSERT_TRUE(data.contains("Cloud Save"));
  EXPECT_EQ(data.at("Cloud Save"), LocalFileJson());
  ASSERT_TRUE(data.contains("Log File"));
  const auto log =
      JsonSerializationFunctions::Deserialize<std::vector<Core::LogModel>>(data.at("Log File"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().Message, "A test error on the main thread");
  EXPECT_EQ(log.back().AppVersion, Platform::Device::AppVersion());
}

TEST_F(BackendGameTest, AnEmailAccountCarriesTheGameToASecondDataFolderExactly) {
  const std::string email = "Player.One@Example.com";
  const std::string password = "correct-horse-7";
  StartGame(dataA.Path());
  ASSERT_TRUE(Await(PlayFabLogin::CreateMasterAccountFromPanel("", email, password)).value());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(PlayFabLogin::AccountCreated);
  // A copy, because the next StartGame signs in to another account and changes the static.
  const std::string firstAccount = *PlayFabLogin::playfabId;
  SaveGameController::savedGame->Gems = 4321;
  // 0.1 has no exact binary form, so the text comparisons further down also show that a double
  // survives writing, upload and reading unchanged.
  SaveGameController::savedGame->Credits = 0.1;
  SaveGameController::GetStatsModel(2)->LongestTimePlayed = 77.25f;
  EndRun();  // quitting saves and uploads once more
  const std::string uploaded = CloudSave();
  // Makes sure the text kept for comparison is the edited record; an empty or older cloud save
  // would make the later equalities prove little.
  ASSERT_NE(uploaded.find("\"Gems\":4321"), std::string::npos);

  // A second data folder: another device, its own account, then the e-mail sign-in.
  StartGame(dataB.Path());
  const std::string secondAccount = *PlayFabLogin::playfabId;
  ASSERT_NE(secondAccount, firstAccount);
  // The refused attempt comes first, so the sign-in after it also shows that a wrong password
  // doesn't block a retry.
  EXPECT_FALSE(Await(PlayFabLogin::LoginMasterAccountAndMigrate(email, "wrong-password")).value());
  // The address differs from the registered one only in the case of its letters and must still
  // find the same account.
  const auto signedIn =
      Await(PlayFabLogin::LoginMasterAccountAndMigrate("player.one@example.COM", password));
  ASSERT_TRUE(signedIn.succeeded()) << signedIn.failure();
  EXPECT_TRUE(signedIn.value());
  EXPECT_EQ(*PlayFabLogin::playfabId, firstAccount);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(
      server
          .Admin("FindAccount", {{"AndroidDeviceId", Platform::Device::UniqueIdentifier().value()}})
          .value("PlayFabId", ""),
      firstAccount)
      << "the device is linked to the e-mail account";
  EXPECT_GE(server.Requests("/CloudScript/ExecuteFunction"), 1) << "MigrateAccount";

  // The device's own save does not overwrite the account's until the player chooses.
  ASSERT_TRUE(PlayFabCloudSave::IsUploadHeldForChoice());
  // This record belongs to the second folder and lacks the 4321 gems; if the hold failed, the
  // upload would replace the account's save and the comparison below would show it.
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CloudSave(), uploaded);

  const auto cloud = Await(PlayFabCloudSave::GetCloudSave());
  ASSERT_TRUE(cloud.succeeded());
  ASSERT_NE(cloud.value(), nullptr);
  // Loading the cloud record and then choosing it must also leave it in the local file, character
  // for character, which the next check reads back from disk.
  SaveGameController::LoadCloudGame(cloud.value());
  PlayFabCloudSave::ChooseCloudOrLocal(PlayFabCloudSave::CloudOrLocal::Cloud);
  EXPECT_EQ(LocalFileJson(), uploaded);
  EXPECT_TRUE(FramesUntil(
      [] { return Platform::SceneManager::GetActiveScene().name() == "MainGameScene"; }));

  // The recovery e-mail is recorded by the server, never sent.
  ASSERT_TRUE(Await(PlayFabLogin::SendForgotPasswordEmail(email)).value());
  const Json emails = server.Admin("GetRecoveryEmails");
  ASSERT_TRUE(emails.is_object());
  ASSERT_EQ(emails["Emails"].size(), 1u);
  EXPECT_EQ(emails["Emails"][0].value("Email", ""), email);
}

TEST_F(BackendGameTest, AFullResetBacksUpTheOldSaveBeforeItStartsAfresh) {
  StartGame(dataA.Path());
  // Changed in memory only, with no save before the reset, so a backup holding 999 must come from
  // the live record. Its text is taken now because the reset replaces the record.
  SaveGameController::savedGame->Gems = 999;
  const std::string before = LiveRecordJson();
  SaveGameController::FullReset();
  ASSERT_TRUE(Settle());
  const auto data = server.UserData(*PlayFabLogin::playfabId);
  ASSERT_TRUE(data.contains("Deleted Save Backup"));
  EXPECT_EQ(data.at("Deleted Save Backup"), before);
  EXPECT_EQ(SaveGameController::savedGame->Gems, 100);
}

TEST_F(BackendGameTest, TheDeviceSignsInAgainAfter36000sOfScaledTimeButNotWhilePaused) {
  StartGame(dataA.Path());
  const auto logins = [this] { return server.Requests("/Client/LoginWithAndroidDeviceID"); };
  ASSERT_EQ(logins(), 1);
  Platform::Time::SetTimeScale(0.0f);
  // 40 frames of 1,000 s make 40,000 s, more than the 36,000 s limit, but with a time scale of 0
  // none of it counts towards the next sign-in.
  Platform::Engine::RunFrames(40, 1000.0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(logins(), 1);
  Platform::Time::SetTimeScale(1.0f);
  Platform::Engine::RunFrames(35, 1000.0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(logins(), 1) << "35,000 s";
  // Two more frames bring the scaled time from 35,000 s to 37,000 s, clearly past the limit, and
  // must cause exactly one more sign-in.
  Platform::Engine::RunFrames(2, 1000.0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(logins(), 2);
  EXPECT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
}

TEST_F(BackendGameTest, WithTheServerDownTheGamePlaysAndSavesLocallyAndALaterStartUploads) {
  server.Stop();
  // StartGame itself asserts that the main scene opens and the requests end, so a refused
  // connection must finish as an answer and not keep the start waiting.
  StartGame(dataA.Path(), "http://127.0.0.1:9");
  EXPECT_FALSE(PlayFabLogin::IsConnectedToPlayfab());
  EXPECT_EQ(PlayFabLogin::playfabId, "");
  EXPECT_EQ(Platform::SceneManager::GetActiveScene().name(), "MainGameScene");
  SaveGameController::savedGame->Gems = 555;
  SaveGameController::SaveGame();
  EXPECT_TRUE(HasRecord("Not connected to Playfab"));
  EXPECT_EQ(SaveGameController::savedGame->Gems, 555);

  ASSERT_TRUE(server.Start());
  // The same data folder as before: the server never received the 555 gems, so they can only come
  // from the local file.
  StartGame(dataA.Path());
  ASSERT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
  EXPECT_EQ(SaveGameController::savedGame->Gems, 555) << "the local save was kept";
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(CloudSave()).Gems, 555);
}

TEST_F(BackendGameTest, AHangingServerNeverHoldsAFrameAndTimesOutIntoAnErrorAnswer) {
  // Has to be set before StartGame, which copies it into the limits of the transport it creates.
  requestTimeout = std::chrono::milliseconds(1000);
  StartGame(dataA.Path());
  ASSERT_TRUE(server.Fault("Client/UpdateUserData", "hang"));
  auto write = Backend::PlayFabPlayerData::SetPlayerTitleData({{"k", "v"}});
  const auto started = std::chrono::steady_clock::now();
  auto longest = std::chrono::steady_clock::duration::zero();
  int frames = 0;
  // The ten-second cap turns a request that never ends into a failed check below instead of an
  // endless loop.
  while (!write.done() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
    const auto frameStart = std::chrono::steady_clock::now();
    Platform::Engine::RunFrame(kFrame);
    // Measures RunFrame alone; the sleep that follows is left out of the longest frame.
    longest = std::max(longest, std::chrono::steady_clock::now() - frameStart);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(write.succeeded());
  EXPECT_FALSE(write.value()) << "a time-out is an error answer";
  EXPECT_GT(frames, 50) << "frames ran while the request hung";
  EXPECT_LT(longest, std::chrono::milliseconds(500)) << "no frame waited for the backend";
  // Shows that the request really hung and wasn't refused at once; 900 ms leaves a little slack
  // below the 1,000 ms time-out.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));

  // Saving goes on locally meanwhile, and once the server answers again so do uploads.
  SaveGameController::savedGame->Gems = 4;
  SaveGameController::SaveGame();
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(LocalFileJson()).Gems, 4);
  ASSERT_TRUE(server.Fault("Client/UpdateUserData", "none"));
  // Lets the upload begun under the fault come to its end, so that the next save is sent to a
  // server that answers.
  ASSERT_TRUE(Settle());
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(CloudSave()).Gems, 4);
}

TEST_F(BackendGameTest, ServerErrorsAndGarbageAnswersAreRecordedAndLoseNothingLocally) {
  StartGame(dataA.Path());
  ASSERT_TRUE(server.Fault("*", "error", 500));
  SaveGameController::savedGame->Gems = 31;
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(LocalFileJson()).Gems, 31);
  auto request = Backend::PlayFabFunctions::GetExecuteFunctionRequest();
  request.FunctionName = "DeleteRodScore";
  // Nobody looks at the result here, so the log record is the only trace of the failure; it must
  // name both the function and the path.
  Platform::StartNoWait(Backend::PlayFabFunctions::ExecuteAzureFunctionBool(request));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(HasRecord("DeleteRodScore failed. Error: /CloudScript/ExecuteFunction"));

  ASSERT_TRUE(server.Fault("*", "garbage"));
  const auto time = Await(Backend::PlayFabGeneralCalls::GetServerTime());
  // An unreadable answer still completes the call, with the minimum date standing for "no time
  // known".
  EXPECT_EQ(time.value(), Platform::DateTime::MinValue());
  EXPECT_TRUE(HasRecord("Get Server Time Errror: "));
  EXPECT_FALSE(Await(PlayFabLogin::Login()).value());
  EXPECT_TRUE(PlayFabLogin::IsConnectedToPlayfab()) << "a failed sign-in keeps the identity";
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());

  ASSERT_TRUE(server.Fault("*", "none"));
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(CloudSave()).Gems, 31);
}

TEST_F(BackendGameTest, AValueOverTheSizeLimitIsRefusedAndALongErrorLogNeverCausesThat) {
  server.arguments = {"--value-size-limit", "20000"};
  // The size limit is a start argument, so the server is started with it before StartGame takes
  // the server's url.
  ASSERT_TRUE(server.Start());
  StartGame(dataA.Path());
  // 2,000 messages of over 400 characters exceed 800,000 characters, forty times the limit, so the
  // log can't go up whole and must not take the save down with it.
  for (int i = 0; i < 2000; ++i) {
    Platform::Debug::LogWarning("a warning every frame " + std::to_string(i) +
                                std::string(400, '.'));
  }
  SaveGameController::savedGame->Gems = 8;
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(CloudSave()).Gems, 8);

  // Asking for the stats of 400 tiers makes the record grow past the limit, which the next line
  // confirms.
  for (int tier = 0; tier < 400; ++tier) SaveGameController::GetStatsModel(tier);
  ASSERT_GT(LiveRecordJson().size(), 20000u);
  const auto write = Await(PlayFabCloudSave::SaveTextToCloud(LiveRecordJson()));
  ASSERT_TRUE(write.succeeded());
  EXPECT_FALSE(write.value());
  // A refused write leaves the previous cloud value in place.
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(CloudSave()).Gems, 8);
  SaveGameController::SaveGame();
  EXPECT_EQ(LocalFileJson(), LiveRecordJson()) << "the local save keeps the whole record";
}

}  // namespace
}  // namespace GameTests
