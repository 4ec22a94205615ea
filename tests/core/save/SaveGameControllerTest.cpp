/*
 * Tests the save controller against real files in a temporary folder, with a fake cloud service
 * and a clock that the tests move by hand. A typical test changes the live record, saves, calls
 * Restart to drop everything held in static state, and then checks what comes back from disk. The
 * rest covers the order of the cloud copy, the background write and the local write, the full
 * reset that waits for a backup's answer, and what happens when the file is damaged or something
 * else sits at its path. The controller's state is static, so tests that loop over cases clear it
 * for each case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "core/Ports.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFileCipher.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Ports.h"
#include "support/RecordComparison.h"
#include "support/TemporaryFolder.h"

namespace {

using Core::CloudBackupResult;
using Core::ICloudSaveService;
using Core::JsonSerializationFunctions;
using Core::SaveFileModel;
using Core::SaveGameController;
using Platform::DateTime;
using Platform::Storage::SaveFileCipher;
using TestSupport::ReadBytes;

// 66 characters long, like the other accepted passwords in these tests; Setup refuses the
// 16-character one in the last test.
constexpr const char* kPassword =
    "Xy7_-controller-test-password-abcdefghijklmnopqrstuvwxyz0123456789";
// The name is written out here, so a renamed save file, which would strand existing saves, makes
// the tests fail. The backup, temporary and set-aside files add a suffix to it.
constexpr const char* kFile = "QuorvaneStandardSaveFile.qv";

// Stands in for the backend: records uploads and holds the backup's answer until
// the test gives it.
class FakeCloud : public ICloudSaveService {
 public:
  bool signedIn = true;
  std::vector<std::string> uploads;
  std::vector<std::string> backups;
  // Callbacks not answered yet, oldest first; Answer takes them in that order.
  std::vector<std::function<void(CloudBackupResult)>> pending;

  bool IsSignedIn() const override { return signedIn; }
  void SaveFileToCloudNoWait(const std::string& saveJson) override { uploads.push_back(saveJson); }
  void SaveDeletedSaveBackup(const std::string& saveJson,
                             std::function<void(CloudBackupResult)> done) override {
    // Without a sign-in the answer comes inside this very call, so the caller must cope with its
    // callback running before the function returns. Nothing is recorded as a backup in that case.
    if (!signedIn) {
      done({false, kNotConnected});
      return;
    }
    backups.push_back(saveJson);
    pending.push_back(std::move(done));
  }
  void Answer(CloudBackupResult result) {
    // The callback is moved out and its entry erased before it runs, so it may ask for another
    // backup without upsetting the list. There must be a pending entry when this is called.
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(std::move(result));
  }
};

class SaveGameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::DataFolder::Set(folder.Path());
    Platform::Settings::LoadFromText("{}");
    Platform::Settings::Set("savePassword", kPassword);
    Platform::Settings::Set("saveKdfIterations", 1000);
    // The clock reads the fixture's now at each call, so a test moves time just by assigning to
    // it.
    Platform::WallClock::Set([this] { return now; });
  }

  std::filesystem::path FilePath() const { return folder.Path() / kFile; }
  std::filesystem::path BackupPath() const { return folder.Path() / (std::string(kFile) + ".bak"); }

  // A new process: the statics are cleared and the game starts again.
  void Restart() {
    // The live record goes first, so whatever a test finds afterwards has come through
    // LoadLocalGame. A test that wants to compare must keep its own copy of the old record.
    SaveGameController::ResetStatics();
    SaveGameController::Setup();
    SaveGameController::LoadLocalGame();
  }

  TestSupport::TemporaryFolder folder;
  // The quarter second makes a date that loses its fraction on the way through the file show up in
  // the comparisons.
  DateTime now = DateTime::FromUnixSeconds(1'767'225'600.25);
};

TEST_F(SaveGameControllerTest, FirstStartMakesANewRecordAndWritesNothingUntilTheFirstSave) {
  SaveGameController::LoadLocalGame();
  ASSERT_NE(SaveGameController::savedGame, nullptr);
  const auto& record = *SaveGameController::savedGame;
  EXPECT_TRUE(SaveGameController::IsNewSave);
  EXPECT_EQ(record.AdDataModel->TimeForGemAd, 120.0f);
  // The first daily reward is due one TimeForGemAd, 120 seconds, after the first start.
  EXPECT_EQ(record.AdDataModel->NextTimeToShowDailyReward, now.AddSeconds(120));
  EXPECT_EQ(record.LastTimePlayed, now);
  EXPECT_EQ(record.DateStarted, now);
  EXPECT_EQ(record.Gems, 100);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  TestSupport::LogCapture log;
  SaveGameController::AddToGems(23.5);
  now = now.AddSeconds(61);
  SaveGameController::SaveGame();  // not signed in: the local file is still written
  // SaveGame stamps the record itself: the clock moved 61 seconds and the stamp followed.
  EXPECT_EQ(SaveGameController::savedGame->LastTimePlayed, now);
  EXPECT_TRUE(log.AnyContains("Not connected to Playfab"));
  const auto bytes = ReadBytes(FilePath());
  // The file must hold more than its four-byte mark before those bytes are read.
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QVSF");
  // A member name that the record's JSON contains must not be found in the file, which shows that
  // the content is not stored as plain text.
  const std::string gems = "\"Gems\"";
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), gems.begin(), gems.end()), bytes.end());

  // Copied by value, because Restart replaces the record that savedGame points to.
  const SaveFileModel saved = *SaveGameController::savedGame;
  Restart();
  EXPECT_FALSE(SaveGameController::IsNewSave);
  TestSupport::ExpectSame(saved, *SaveGameController::savedGame, "SaveFileModel");
}

TEST_F(SaveGameControllerTest, SaveStartsTheCloudCopyWithTheStampBeforeWritingLocally) {
  auto cloud = std::make_shared<FakeCloud>();
  TestSupport::SetPort(&Core::Ports::cloudSave, cloud);
  SaveGameController::LoadLocalGame();
  now = now.AddSeconds(5);
  SaveGameController::SaveGame();
  ASSERT_EQ(cloud->uploads.size(), 1u);
  const auto uploaded = JsonSerializationFunctions::Deserialize<SaveFileModel>(cloud->uploads[0]);
  // The uploaded text already carries the new stamp, so the record is stamped before it is turned
  // into JSON for the cloud.
  EXPECT_EQ(uploaded.LastTimePlayed, now);
  SaveGameController::SaveCloudSave();
  EXPECT_EQ(cloud->uploads.size(), 2u);
}

// The periodic save of a first start comes before the new file's key is derived: it
// is written on a thread of its own, so the frame waits neither for the key nor for
// the disk, with the record as it stood when asked for; a save for leaving in the
// meantime waits for it and lands after it.
TEST_F(SaveGameControllerTest, APeriodicSaveIsWrittenOffTheFrameAndASaveForLeavingLandsAfterIt) {
  // So many iterations make the key take long enough that the checks right after the request still
  // find the write unfinished.
  Platform::Settings::Set("saveKdfIterations", 3'000'000);
  for (const bool leaveAtOnce : {false, true}) {
    SCOPED_TRACE(leaveAtOnce ? "a save for leaving at once" : "the write finishes first");
    SaveGameController::ResetStatics();
    // Both rounds use the same password, so the cached keys are dropped to make the second round
    // derive its key again. The files are removed as well, so that it is once more a first start.
    SaveFileCipher::ClearKeyCache();
    std::filesystem::remove(FilePath());
    std::filesystem::remove(BackupPath());
    auto cloud = std::make_shared<FakeCloud>();
    TestSupport::SetPort(&Core::Ports::cloudSave, cloud);
    SaveGameController::Setup();  // starts deriving the new file's key
    SaveGameController::LoadLocalGame();
    SaveGameController::AddToGems(7);
    SaveGameController::SaveGameInBackground();
    EXPECT_TRUE(SaveGameController::IsWritingInBackground());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_EQ(cloud->uploads.size(), 1u);  // the cloud copy does not wait
    SaveGameController::AddToGems(5);      // after the save was asked for
    // The background write holds 100 + 7 = 107 gems, while the live record now has 112. A save for
    // leaving lands last and stores 112; without it the file keeps the 107 of the moment the save
    // was asked for, hence the 5 taken off below.
    double expected = SaveGameController::savedGame->Gems;
    if (leaveAtOnce) {
      SaveGameController::SaveGame();
    } else {
      SaveGameController::FinishBackgroundSave();
      expected -= 5;
    }
    EXPECT_FALSE(SaveGameController::IsWritingInBackground());
    EXPECT_TRUE(SaveGameController::SaveProblem().empty());
    // Reading the file back proves which write landed last; the record in memory would show 112
    // either way.
    Restart();
    EXPECT_EQ(SaveGameController::savedGame->Gems, expected);
  }
}

TEST_F(SaveGameControllerTest, LoadCloudGameWritesTheRecordAsGivenAndReloadsTheScene) {
  SaveGameController::LoadLocalGame();
  std::vector<std::string> calls;
  SaveGameController::despawnAllPooledObjects = [&] {
    // The gem count tells which record was live at that moment: pooled objects must be returned
    // while the old one, with 100 gems, is still in place.
    calls.push_back(SaveGameController::savedGame->Gems == 100 ? "despawn, old record" : "despawn");
  };
  SaveGameController::loadMainGameScene = [&] { calls.push_back("reload"); };
  auto cloudRecord = std::make_shared<SaveFileModel>();
  cloudRecord->Gems = 4321;
  // Differs from the test clock, so a load that stamped the record anew would be noticed.
  cloudRecord->LastTimePlayed = DateTime::FromUnixSeconds(1'700'000'000);
  // A copy, because the controller takes over this very object and a change it made would
  // otherwise go unseen.
  const SaveFileModel expected = *cloudRecord;

  SaveGameController::LoadCloudGame(cloudRecord);
  EXPECT_EQ(calls, (std::vector<std::string>{"despawn, old record", "reload"}));
  EXPECT_EQ(SaveGameController::savedGame, cloudRecord);
  EXPECT_TRUE(SaveGameController::IsNewSave);  // untouched
  Restart();
  TestSupport::ExpectSame(expected, *SaveGameController::savedGame, "SaveFileModel");
}

TEST_F(SaveGameControllerTest, FullResetReplacesTheRecordOnlyWhenTheBackupWasSent) {
  struct Case {
    const char* name;
    bool signedIn;
    CloudBackupResult answer;
    bool resets;
  };
  // The first member of the answer says whether the backup was sent, and it alone decides. An
  // answer with an error text still resets, while a missing sign-in keeps the record.
  const Case cases[] = {{"not signed in", false, {}, false},
                        {"error answer", true, {true, "The backend refused"}, true},
                        {"accepted", true, {true, ""}, true}};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SaveGameController::ResetStatics();
    std::filesystem::remove_all(folder.Path());
    auto cloud = std::make_shared<FakeCloud>();
    cloud->signedIn = testCase.signedIn;
    TestSupport::SetPort(&Core::Ports::cloudSave, cloud);
    int reloads = 0;
    SaveGameController::LoadLocalGame();
    SaveGameController::loadMainGameScene = [&] { ++reloads; };
    // A value other than the constructor's 0, so that the reset can be seen.
    SaveGameController::SetSoundVolume(0.5f);
    SaveGameController::SaveGame();
    // Holding the old record keeps it alive, so the new one cannot get the same address and the
    // pointer comparisons below mean something.
    const auto before = SaveGameController::savedGame;
    TestSupport::LogCapture log;

    SaveGameController::FullReset();
    if (testCase.signedIn) {
      EXPECT_TRUE(SaveGameController::IsFullResetPending());
      SaveGameController::FullReset();  // a second tap while the backup is under way
      ASSERT_EQ(cloud->backups.size(), 1u);
      // An autosave lands before the answer; the record live then is replaced.
      SaveGameController::AddToGems(1);
      now = now.AddSeconds(60);
      SaveGameController::SaveGame();
      // The backup holds the record as it was at the first tap, without the gem added since.
      EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(cloud->backups[0]).Gems,
                100);
      cloud->Answer(testCase.answer);
    }
    EXPECT_FALSE(SaveGameController::IsFullResetPending());
    if (!testCase.resets) {
      EXPECT_EQ(SaveGameController::savedGame, before);
      EXPECT_EQ(reloads, 0);
      EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
      EXPECT_TRUE(log.AnyContains("Not connected to Playfab"));
      continue;
    }
    const auto& fresh = *SaveGameController::savedGame;
    EXPECT_NE(SaveGameController::savedGame, before);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(fresh.LastTimePlayed, now);
    // A reset record keeps its constructor values, unlike that of a first start, which gets the
    // current time here and 120 seconds for the gem ad. LastTimePlayed is the exception, since it
    // is stamped.
    EXPECT_EQ(fresh.DateStarted, DateTime::MinValue());
    EXPECT_EQ(fresh.AdDataModel->TimeForGemAd, 0.0f);
    EXPECT_EQ(fresh.AdDataModel->NextTimeToShowDailyReward, DateTime::MinValue());
    EXPECT_EQ(fresh.SoundVolume, 0.0f);
    EXPECT_EQ(fresh.Gems, 100);
    EXPECT_TRUE(SaveGameController::IsNewSave);
    // The fresh record must have reached the disk too, or the old volume of 0.5 would come back
    // here.
    Restart();
    EXPECT_EQ(SaveGameController::savedGame->SoundVolume, 0.0f);
    EXPECT_EQ(SaveGameController::savedGame->DateStarted, DateTime::MinValue());
  }
}

// How a copy of the save file is spoilt.
using Damage = std::function<void(const std::filesystem::path&)>;

// Flips a single bit, so the byte is certain to change and the file keeps its length. The offset
// must lie inside the file.
void FlipByte(const std::filesystem::path& path, std::size_t offset) {
  auto bytes = ReadBytes(path);
  bytes[offset] ^= 0x20;
  TestSupport::WriteBytes(path, bytes);
}

TEST_F(SaveGameControllerTest, ANumberThatCannotBeWrittenIsSavedAsItsConstructorValue) {
  auto cloud = std::make_shared<FakeCloud>();
  TestSupport::SetPort(&Core::Ports::cloudSave, cloud);
  SaveGameController::LoadLocalGame();
  auto& record = *SaveGameController::savedGame;
  auto slot = std::make_shared<Core::ResearchLineItemProgressPrefab>();
  slot->TotalResearchTime = 50;
  slot->TimeRemaining = std::nanf("");
  // The new record already has one slot, so this one gets index 1, the index that the error text
  // must name.
  record.Research->ResearchLineItemProgress.push_back(slot);
  // JSON has no way to write infinity or NaN, so each of the two needs a replacement value.
  record.Credits = HUGE_VAL;
  record.Gems = 42;

  TestSupport::LogCapture log;
  SaveGameController::SaveGame();
  // The second save must store the record again, as the two uploads show, but must not repeat the
  // errors.
  SaveGameController::SaveGame();
  ASSERT_EQ(cloud->uploads.size(), 2u);
  const char* fields[] = {"SaveFileModel.Research.ResearchLineItemProgress[1].TimeRemaining",
                          "SaveFileModel.Credits"};
  for (const char* field : fields) {
    // Named once, however often the record is saved.
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [&](const auto& e) {
                              return e.type == Platform::LogType::Error &&
                                     e.message.find(field) != std::string::npos;
                            }),
              1)
        << field;
  }
  // The backup is sent in spite of the two numbers. It is never answered here, so the record is
  // not replaced and the file still holds the second save.
  SaveGameController::FullReset();
  EXPECT_EQ(cloud->backups.size(), 1u);

  Restart();
  const auto& loaded = *SaveGameController::savedGame;
  ASSERT_EQ(loaded.Research->ResearchLineItemProgress.size(), 2u);
  EXPECT_EQ(loaded.Research->ResearchLineItemProgress[1]->TimeRemaining, 0.0f);
  EXPECT_EQ(loaded.Research->ResearchLineItemProgress[1]->TotalResearchTime, 50.0f);
  EXPECT_EQ(loaded.Credits, 0);
  EXPECT_EQ(loaded.Gems, 42);
}

TEST_F(SaveGameControllerTest, AnUnreadableFileIsMovedAsideAndTheGameStillStarts) {
  // As long as the right password, so the file fails because of its key and not because of a
  // length check.
  const std::string wrongPassword(66, 'w');
  // Each entry spoils the file at the path it is given, so the same damage can be done to the main
  // file and to its backup.
  const std::vector<std::pair<const char*, Damage>> damages = {
      {"another password",
       [&](const std::filesystem::path& path) {
         const auto plain =
             SaveFileCipher::Decrypt(ReadBytes(path), kPassword, SaveFileCipher::kMaxIterations);
         TestSupport::WriteBytes(path, SaveFileCipher::Encrypt(plain.plaintext, wrongPassword,
                                                               SaveFileCipher::RandomSalt(), 1000));
       }},
      {"flipped header byte", [](const std::filesystem::path& path) { FlipByte(path, 14); }},
      {"flipped ciphertext byte", [](const std::filesystem::path& path) { FlipByte(path, 60); }},
      {"truncated",
       [](const std::filesystem::path& path) { std::filesystem::resize_file(path, 30); }},
      {"random bytes",
       [](const std::filesystem::path& path) {
         std::vector<std::uint8_t> noise(500);
         // A fixed formula instead of a random source, so that a failure can be repeated. It gives
         // 0, 221 and 187 for the first three bytes, which is not the mark a save file starts
         // with.
         for (std::size_t i = 0; i < noise.size(); ++i)
           noise[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
         TestSupport::WriteBytes(path, noise);
       }},
      // Nesting deep enough to overflow the stack of any recursive step on the way in.
      {"deeply nested record",
       [](const std::filesystem::path& path) {
         // The file's own salt and the right password are used again, so decryption succeeds and
         // the trouble starts with the JSON inside.
         const auto salt =
             SaveFileCipher::Decrypt(ReadBytes(path), kPassword, SaveFileCipher::kMaxIterations)
                 .salt;
         const std::string payload = R"({"QuorvaneStandardSaveFile":{"Extra":)" +
                                     std::string(300000, '[') + std::string(300000, ']') + "}}";
         TestSupport::WriteBytes(path, SaveFileCipher::Encrypt(payload, kPassword, salt, 1000));
       }},
      // A date that could be read once would be written back as a text no reader takes.
      {"date before the first day",
       [](const std::filesystem::path& path) {
         const auto plain =
             SaveFileCipher::Decrypt(ReadBytes(path), kPassword, SaveFileCipher::kMaxIterations);
         std::string payload = plain.plaintext;
         const std::string member = "\"LastTimePlayed\":\"";
         // Overwrites the first 21 characters of the date with 21 others; the hour of -1 puts it
         // before the first day that can be stored.
         payload.replace(payload.find(member) + member.size(), 21, "0001-01-01T-1:00:00.5");
         TestSupport::WriteBytes(path,
                                 SaveFileCipher::Encrypt(payload, kPassword, plain.salt, 1000));
       }},
      {"record of another type",
       [](const std::filesystem::path& path) {
         const auto salt =
             SaveFileCipher::Decrypt(ReadBytes(path), kPassword, SaveFileCipher::kMaxIterations)
                 .salt;
         // The text is valid JSON under the right key, but its type name is not that of the save
         // record.
         const std::string payload =
             R"({"QuorvaneStandardSaveFile":{"$type":"Assets.Scripts.Models.StatsModel"}})";
         TestSupport::WriteBytes(path, SaveFileCipher::Encrypt(payload, kPassword, salt, 1000));
       }},
  };
  for (const auto& [name, damage] : damages) {
    for (const bool backupReadable : {true, false}) {
      SCOPED_TRACE(std::string(name) + (backupReadable ? ", backup readable" : ", backup damaged"));
      std::filesystem::remove_all(folder.Path());
      Restart();
      SaveGameController::AddToGems(11);  // first save: 111 gems
      SaveGameController::SaveGame();
      SaveGameController::AddToGems(111);  // second save: 222 gems; the first is the backup
      SaveGameController::SaveGame();
      damage(FilePath());
      if (!backupReadable) damage(BackupPath());
      // Read after the damage, since the file set aside must match these bytes exactly.
      const auto damagedMain = ReadBytes(FilePath());
      const auto backupBefore = ReadBytes(BackupPath());

      TestSupport::LogCapture log;
      Restart();
      ASSERT_NE(SaveGameController::savedGame, nullptr);
      // With a readable backup the player loses just the last save and has 111 gems instead of
      // 222. Without one a new record starts at 100.
      EXPECT_EQ(SaveGameController::savedGame->Gems, backupReadable ? 111 : 100);
      EXPECT_EQ(SaveGameController::IsNewSave, !backupReadable);
      EXPECT_GE(log.Count(Platform::LogType::Error), 1);
      EXPECT_TRUE(log.AnyContains("cannot be read"));
      for (const auto& entry : log.Entries()) {
        // Errors about the file must not give away the password.
        EXPECT_EQ(entry.message.find(kPassword), std::string::npos) << entry.message;
      }
      const auto asideMain =
          TestSupport::FilesStartingWith(folder.Path(), std::string(kFile) + ".unreadable-");
      ASSERT_EQ(asideMain.size(), 1u);
      EXPECT_EQ(ReadBytes(asideMain[0]), damagedMain);
      // A backup is set aside only if it could not be read either.
      EXPECT_EQ(
          TestSupport::FilesStartingWith(folder.Path(), std::string(kFile) + ".bak.unreadable-")
              .size(),
          backupReadable ? 0u : 1u);

      // The next save writes a new file and destroys nothing that was kept.
      SaveGameController::SaveGame();
      EXPECT_EQ(ReadBytes(asideMain[0]), damagedMain);
      if (backupReadable) {
        // The backup the game was just restored from must outlive the next save, byte for byte.
        EXPECT_EQ(ReadBytes(BackupPath()), backupBefore);
      }
      Restart();
      EXPECT_FALSE(SaveGameController::IsNewSave);
      EXPECT_EQ(SaveGameController::savedGame->Gems, backupReadable ? 111 : 100);
    }
  }
}

TEST_F(SaveGameControllerTest, ASaveFileThatCannotBeOpenedIsLeftAloneAndNothingIsSavedOverIt) {
  // Each name is also the wording that SaveProblem must contain, so changing one here changes what
  // the test expects.
  const std::vector<std::pair<const char*, Damage>> obstacles = {
      {"a folder",
       [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
      {"a named pipe",
       [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
  };
  for (const auto& [name, obstacle] : obstacles) {
    for (const bool backupReadable : {true, false}) {
      SCOPED_TRACE(std::string(name) + (backupReadable ? ", backup readable" : ", no backup"));
      std::filesystem::remove_all(folder.Path());
      Restart();
      SaveGameController::AddToGems(11);
      SaveGameController::SaveGame();
      SaveGameController::SaveGame();  // the backup holds 111 gems too
      if (!backupReadable) std::filesystem::remove(BackupPath());
      // The regular file has to go first, because neither a folder nor a pipe can be created at a
      // path that is taken.
      std::filesystem::remove(FilePath());
      obstacle(FilePath());
      const auto backupBefore =
          backupReadable ? ReadBytes(BackupPath()) : std::vector<std::uint8_t>{};

      TestSupport::LogCapture log;
      Restart();  // a named pipe would block this for ever if it were opened for reading
      ASSERT_NE(SaveGameController::savedGame, nullptr);
      EXPECT_EQ(SaveGameController::savedGame->Gems, backupReadable ? 111 : 100);
      EXPECT_TRUE(log.AnyContains(FilePath().string()));
      const std::string problem = SaveGameController::SaveProblem();
      EXPECT_NE(problem.find(FilePath().string()), std::string::npos) << problem;
      EXPECT_NE(problem.find(name), std::string::npos) << problem;

      // Saving later in the run replaces neither the obstacle nor the backup.
      SaveGameController::AddToGems(1);
      SaveGameController::SaveGame();
      EXPECT_TRUE(SaveGameController::SaveFailedThisRun());
      // Whatever was put at the path must still be there, so a save must not swap it for a regular
      // file.
      EXPECT_FALSE(std::filesystem::is_regular_file(FilePath()));
      if (backupReadable) {
        EXPECT_EQ(ReadBytes(BackupPath()), backupBefore);
      }
      // Unlike a damaged file, an obstacle is not renamed, and neither is the backup.
      EXPECT_TRUE(TestSupport::FilesStartingWith(folder.Path(), std::string(kFile) + ".unreadable-")
                      .empty());
      EXPECT_TRUE(
          TestSupport::FilesStartingWith(folder.Path(), std::string(kFile) + ".bak.unreadable-")
              .empty());
    }
  }
}

TEST_F(SaveGameControllerTest,
       AProblemWithTheFolderIsKnownAtStartAndAWriteThatGoesThroughClearsIt) {
  const auto notAFolder = folder.Path() / "not-a-folder";
  TestSupport::WriteBytes(notAFolder, {'x'});
  Platform::DataFolder::Set(notAFolder);
  // The problem must be known from the start alone, before anything has tried to save.
  Restart();
  EXPECT_NE(SaveGameController::SaveProblem().find("is not a folder"), std::string::npos)
      << SaveGameController::SaveProblem();
  SaveGameController::SaveGame();
  EXPECT_TRUE(SaveGameController::SaveFailedThisRun());

  // A folder in the way of the temporary file fails one write; once it is gone the
  // next write goes through.
  Platform::DataFolder::Set(folder.Path() / "data");
  Restart();
  EXPECT_EQ(SaveGameController::SaveProblem(), "");
  // The entry inside keeps the folder from being empty, so a plain remove or a rename onto it
  // cannot clear the way.
  std::filesystem::create_directories(folder.Path() / "data" / (std::string(kFile) + ".tmp") / "x");
  SaveGameController::SaveGame();
  EXPECT_NE(SaveGameController::SaveProblem().find("was not written"), std::string::npos);
  std::filesystem::remove_all(folder.Path() / "data" / (std::string(kFile) + ".tmp"));
  SaveGameController::SaveGame();
  EXPECT_EQ(SaveGameController::SaveProblem(), "");
  // SaveProblem describes the present state and is cleared by a write that succeeds, while this
  // flag remembers the earlier failure.
  EXPECT_TRUE(SaveGameController::SaveFailedThisRun());
}

TEST_F(SaveGameControllerTest, AccessorsStoreWhatTheyAreGiven) {
  SaveGameController::LoadLocalGame();
  SaveGameController::SetSpeedUpTime(-0.5f);
  // A negative speed reads back as 1, while 0 is a valid value and is kept.
  EXPECT_EQ(SaveGameController::GetSpeedUpTime(), 1.0f);
  SaveGameController::SetSpeedUpTime(0);
  EXPECT_EQ(SaveGameController::GetSpeedUpTime(), 0.0f);
  SaveGameController::AddPointsTillAskForReview(200);
  SaveGameController::AddPointsTillAskForReview(200);
  // The second 200 does not add up to 400.
  EXPECT_EQ(SaveGameController::GetPointsTillAskForReview(), 200.0f);

  SaveGameController::SetCurrentSelectedTier(7);
  const auto stats = SaveGameController::GetStatsModel();
  EXPECT_EQ(stats->TotalTimePlayed, 0.0f);
  // Asking without a tier means the selected one, here 7. Both calls must return the same object,
  // and the size below shows that no second entry was made.
  EXPECT_EQ(SaveGameController::GetStatsModel(7), stats);
  EXPECT_EQ(SaveGameController::savedGame->TierStats_Fixed.size(), 1u);
}

TEST_F(SaveGameControllerTest, SetupRefusesAnInvalidPasswordWithoutShowingIt) {
  try {
    Platform::Settings::LoadFromText(R"({"savePassword": "too-short-secret"})", "settings.json");
    SaveGameController::Setup();
    // Reached only if nothing was thrown; without it a Setup that accepts the password would pass
    // unnoticed.
    FAIL() << "no error";
  } catch (const Platform::SettingsError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"savePassword\""), std::string::npos) << message;
    // The message names the setting so that the player can find it, but must not repeat its value.
    EXPECT_EQ(message.find("too-short-secret"), std::string::npos) << message;
  }
}

}  // namespace
