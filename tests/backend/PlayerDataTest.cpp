/*
 * Exercises what is kept in a player's backend account: the log that travels with each data write,
 * and the cloud copy of the save with its upload queue and its hold. Log records and upload state
 * are static, so tests that loop clear what the last round left. A test starts a read or write,
 * pumps or settles to let the answer arrive, then inspects the account's stored text or the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabCloudSaveService.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabPlayerData.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/StaticRegistry.h"
#include "support/LogCapture.h"

namespace BackendTests {
namespace {

using Backend::PlayFabCloudSave;
using Backend::PlayFabLogging;
using Core::JsonSerializationFunctions;
using Core::LogModel;
using Core::SaveFileModel;
using Core::SaveGameController;
using Json = nlohmann::ordered_json;
using Platform::LogType;

// The log is a JSON list inside one string value. at() throws when the entry is absent, so a
// missing log is not mistaken for an empty one.
std::vector<LogModel> StoredLog(const FakeBackend::Account& account) {
  return JsonSerializationFunctions::Deserialize<std::vector<LogModel>>(
      account.data.at("Log File"));
}

// Messages are numbered from 0: a count of 20 with the prefix "stored" gives stored0 to stored19.
std::string Records(int count, const std::string& prefix) {
  std::vector<LogModel> list(count);
  for (int i = 0; i < count; ++i) list[i].Message = prefix + std::to_string(i);
  return JsonSerializationFunctions::Serialize(list);
}

class PlayerDataTest : public BackendTest {
 protected:
  static void Gather(int count) {
    for (int i = 0; i < count; ++i) {
      PlayFabLogging::SaveToLocalLog("new" + std::to_string(i), "", LogType::Warning);
    }
  }
};

// The limit applies to the sum: 20 stored and 10 gathered make 30 and empty the list, while 20 and
// 5 make exactly 25 and stay. With no stored log, the 7 gathered records leave the list as well.
TEST_F(PlayerDataTest, TheStartUpMergePutsThisRunFirstAndEmptiesALogOfMoreThan25) {
  struct Case {
    std::optional<int> stored;
    int gathered;
    std::size_t after;
  };
  for (const Case c : {Case{20, 10, 0}, Case{20, 5, 25}, Case{std::nullopt, 7, 0}}) {
    PlayFabLogging::listOfLogs.clear();
    SignIn();
    auto& data = backend->AccountOf("P1").data;
    data.erase("Log File");
    if (c.stored) data["Log File"] = Records(*c.stored, "stored");
    Gather(c.gathered);
    const auto merged = Settle(PlayFabLogging::LoadExistingLogFiles());
    ASSERT_TRUE(merged.succeeded()) << merged.failure();
    ASSERT_EQ(PlayFabLogging::listOfLogs.size(), c.after);
    if (c.after == 25) {
      EXPECT_EQ(PlayFabLogging::listOfLogs[0].Message, "new0");
      // The five new records fill places 0 to 4, so the first stored one is at 5.
      EXPECT_EQ(PlayFabLogging::listOfLogs[5].Message, "stored0");
    }
  }
}

TEST_F(PlayerDataTest, TheLogKeepsErrorsWarningsAndExceptionsFromTheMainThreadOnly) {
  for (int type = 0; type <= 5; ++type) PlayFabLogging::SaveToLocalLog("m", "trace", type);
  ASSERT_EQ(PlayFabLogging::listOfLogs.size(), 3u);
  EXPECT_EQ(PlayFabLogging::listOfLogs[0].LogTypeName, "Error");
  EXPECT_EQ(PlayFabLogging::listOfLogs[1].Type, 2);
  EXPECT_EQ(PlayFabLogging::listOfLogs[2].LogTypeName, "Exception");
  EXPECT_EQ(PlayFabLogging::listOfLogs[2].StackTrace, "trace");
  // The variant without a stack does not filter these types: both records are kept, taking the
  // list from 3 to 5.
  PlayFabLogging::SaveToLocalLogNoStack("assert", LogType::Assert);
  PlayFabLogging::SaveToLocalLogNoStack("log", LogType::Log);
  EXPECT_EQ(PlayFabLogging::listOfLogs.size(), 5u);
  EXPECT_FALSE(PlayFabLogging::listOfLogs.back().StackTrace);

  // Both ways in are tried off the main thread. The join comes before the count, so the list is
  // not read while the worker may still write to it.
  std::thread worker([] {
    PlayFabLogging::SaveToLocalLog("worker", "", LogType::Error);
    Platform::Debug::LogError("worker through the engine log");
  });
  worker.join();
  EXPECT_EQ(PlayFabLogging::listOfLogs.size(), 5u);

  Platform::Debug::AddSecret("hunter22-secret");
  PlayFabLogging::SaveToLocalLog("pw hunter22-secret", "at hunter22-secret", LogType::Error);
  EXPECT_EQ(PlayFabLogging::listOfLogs.back().Message, "pw [secret]");
  EXPECT_EQ(PlayFabLogging::listOfLogs.back().StackTrace, "at [secret]");
}

TEST_F(PlayerDataTest, EveryWriteCarriesTheNewestRecordsInPlaceOfAnyLogFileEntry) {
  SignIn();
  for (int i = 0; i < 3000; ++i) {
    // Each message is over 3000 characters so that the cut to kCarriedTextLength shows, with its
    // number in front so that it survives the cut.
    PlayFabLogging::SaveToLocalLog("warning " + std::to_string(i) + std::string(3000, '!'), "",
                                   LogType::Warning);
  }
  EXPECT_EQ(PlayFabLogging::listOfLogs.size(), PlayFabLogging::kKeptRecords);
  // The caller's own "Log File" value gives way to the gathered records, while the other key is
  // stored unchanged.
  const auto written = Settle(Backend::PlayFabPlayerData::SetPlayerTitleData(
      {{"Log File", "mine"}, {"accountCreated", "true"}}));
  EXPECT_TRUE(written.value());
  const auto carried = StoredLog(Me());
  ASSERT_EQ(carried.size(), PlayFabLogging::kCarriedRecords);
  EXPECT_EQ(carried.back().Message.rfind("warning 2999", 0), 0u);
  EXPECT_EQ(carried.back().Message.size(), PlayFabLogging::kCarriedTextLength);
  EXPECT_LT(Me().data.at("Log File").size(), 64u * 1024u);
  EXPECT_EQ(Me().data.at("accountCreated"), "true");
}

TEST_F(PlayerDataTest, UploadsWhileSignedOutAreRefusedAndLoggedOncePerSave) {
  TestSupport::LogCapture log;
  PlayFabCloudSave::SaveFileToCloudNoWait(std::make_shared<SaveFileModel>());
  PlayFabCloudSave::SaveTextToCloudNoWait("{}");
  EXPECT_EQ(log.Count(LogType::Exception), 2);
  EXPECT_TRUE(backend->sent.empty());
  const auto nothing = PlayFabCloudSave::SaveFileToCloud(nullptr);
  ASSERT_TRUE(nothing.succeeded());
  EXPECT_FALSE(nothing.value());
}

// The caller keeps the shared record and goes on changing it, so its content has to be captured
// before the call returns; captured later, the upload would hold 1 gem, not 321.
TEST_F(PlayerDataTest, TheCloudCopyIsTheRecordAsItWasWhenTheSaveBeganAndReadsBackEqual) {
  SignIn();
  auto record = std::make_shared<SaveFileModel>();
  record->Gems = 321;
  record->Credits = 12.5;
  PlayFabCloudSave::SaveFileToCloudNoWait(record);
  record->Gems = 1;  // changed after the save began
  FakeBackend::Pump();
  const auto loaded = Settle(PlayFabCloudSave::GetCloudSave());
  ASSERT_TRUE(loaded.succeeded());
  ASSERT_NE(loaded.value(), nullptr);
  EXPECT_EQ(loaded.value()->Gems, 321);
  EXPECT_EQ(JsonSerializationFunctions::Serialize(*loaded.value()), Me().data.at("Cloud Save"));
}

// An absent copy is logged as type 0 without a stack trace, an unreadable one as type 4 with a
// trace. The read succeeds in each case, so a caller has to check the pointer as well as the
// outcome.
TEST_F(PlayerDataTest, AMissingOrUnreadableCloudCopyGivesNullAndALogRecord) {
  struct Case {
    std::optional<std::string> stored;
    const char* message;
    int type;
  };
  for (const Case& c :
       {Case{std::nullopt, "Save file was null", 0}, Case{"{not json", "GetCloudSave", 4},
        Case{R"({"$type":"System.Diagnostics.Process"})", "GetCloudSave", 4}}) {
    PlayFabLogging::listOfLogs.clear();
    SignIn();
    auto& data = backend->AccountOf("P1").data;
    data.erase("Cloud Save");
    if (c.stored) data["Cloud Save"] = *c.stored;
    const auto loaded = Settle(PlayFabCloudSave::GetCloudSave());
    ASSERT_TRUE(loaded.succeeded());
    EXPECT_EQ(loaded.value(), nullptr);
    ASSERT_EQ(PlayFabLogging::listOfLogs.size(), 1u);
    EXPECT_EQ(PlayFabLogging::listOfLogs[0].Message, c.message);
    EXPECT_EQ(PlayFabLogging::listOfLogs[0].Type, c.type);
    EXPECT_EQ(PlayFabLogging::listOfLogs[0].StackTrace.has_value(), c.type == 4);
  }
}

// There is room for one waiting text, and a newer one replaces it: 1 is sent, 2 waits, 3 takes its
// place, and 2 is never uploaded.
TEST_F(PlayerDataTest, AutomaticUploadsGoOneAtATimeAndOnlyTheNewestWaits) {
  SignIn();
  backend->holdAnswers = true;
  PlayFabCloudSave::SaveTextToCloudNoWait("{\"n\":1}");
  PlayFabCloudSave::SaveTextToCloudNoWait("{\"n\":2}");
  PlayFabCloudSave::SaveTextToCloudNoWait("{\"n\":3}");
  EXPECT_EQ(backend->Count("/Client/UpdateUserData"), 1);
  EXPECT_TRUE(PlayFabCloudSave::IsUploadUnderWay());
  // The first answer lets the waiting upload start. Its answer is held as well, so a second
  // release is needed before nothing is under way.
  backend->ReleaseAll();
  FakeBackend::Pump();
  EXPECT_EQ(backend->Count("/Client/UpdateUserData"), 2);
  EXPECT_EQ(backend->Last("/Client/UpdateUserData")->body["Data"]["Cloud Save"], "{\"n\":3}");
  backend->ReleaseAll();
  FakeBackend::Pump();
  EXPECT_FALSE(PlayFabCloudSave::IsUploadUnderWay());
  EXPECT_EQ(Me().data.at("Cloud Save"), "{\"n\":3}");
}

TEST_F(PlayerDataTest, TheHoldAfterAnEmailSignInLastsOverARestartUntilThePlayerChooses) {
  SignIn();
  int offered = 0;
  auto subscription = PlayFabCloudSave::UploadHeldForChoice.Subscribe([&] { ++offered; });
  PlayFabCloudSave::HoldUploadsForChoice();
  EXPECT_EQ(offered, 1);
  // The marker is owner-only, like the rest of the data folder.
  struct stat marker {};
  ASSERT_EQ(::stat((folder.Path() / PlayFabCloudSave::kHoldFileName).c_str(), &marker), 0);
  EXPECT_EQ(marker.st_mode & 0777, 0600u);
  PlayFabCloudSave::SaveTextToCloudNoWait("{\"device\":true}");
  EXPECT_EQ(backend->Count("/Client/UpdateUserData"), 0);

  // A new run in the same data folder is still held.
  PlayFabCloudSave::ResetStatics();
  // With the statics reset, the hold has to come from the marker file on disk.
  EXPECT_TRUE(PlayFabCloudSave::IsUploadHeldForChoice());
  // Choosing Local uploads this saved game; its 77 gems tell it from the text that was held before
  // the restart.
  SaveGameController::savedGame = std::make_shared<SaveFileModel>();
  SaveGameController::savedGame->Gems = 77;
  PlayFabCloudSave::ChooseCloudOrLocal(PlayFabCloudSave::CloudOrLocal::Local);
  FakeBackend::Pump();
  EXPECT_FALSE(PlayFabCloudSave::IsUploadHeldForChoice());
  // If the marker stayed after the choice, the next run would be held again.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / PlayFabCloudSave::kHoldFileName));
  ASSERT_EQ(backend->Count("/Client/UpdateUserData"), 1);
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(Me().data.at("Cloud Save")).Gems,
            77);
}

TEST_F(PlayerDataTest, TheFullResetBacksUpThroughTheServiceAndGoesOnAfterAnErrorAnswer) {
  Backend::PlayFabCloudSaveService service;
  std::vector<Core::CloudBackupResult> results;
  const auto collect = [&results](auto result) { results.push_back(result); };
  service.SaveDeletedSaveBackup("{\"old\":1}", collect);
  SignIn();
  EXPECT_TRUE(service.IsSignedIn());
  service.SaveDeletedSaveBackup("{\"old\":2}", collect);
  FakeBackend::Pump();
  // Installed after the second backup was answered, so that one is stored and only the third meets
  // the error.
  backend->routes["/Client/UpdateUserData"] = [](const Json&, const std::string&) {
    return FakeBackend::ErrorAnswer(400, "InvalidParams", 1000, "too long");
  };
  service.SaveDeletedSaveBackup("{\"old\":3}", collect);
  FakeBackend::Pump();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_FALSE(results[0].completed);
  EXPECT_EQ(results[0].error, "Not connected to Playfab");
  EXPECT_TRUE(results[1].completed);
  EXPECT_TRUE(results[2].completed) << "an error answer does not stop the reset";
  // The third backup reported completed but was not stored, so that flag means the reset may go
  // on, not that a copy exists.
  EXPECT_EQ(Me().data.at("Deleted Save Backup"), "{\"old\":2}");
}

}  // namespace
}  // namespace BackendTests
