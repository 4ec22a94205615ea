/*
 * Checks EncryptedSaveStore and SaveFileCipher on real files in temporary folders: the layout of
 * the header, the backup, recovery after an interrupted write, damaged files, cleaning up and
 * limits on what is accepted. Opening a second store on the same folder plays the part of a
 * restarted game, since it has to start from what is on disk. Key derivation is shared through a
 * cache in SaveFileCipher, which one test clears to force the work again. Tests that expect
 * trouble also capture the log or compare files byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/EncryptedSaveStore.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::Storage::EncryptedSaveStore;
using Platform::Storage::SaveFileCipher;
using Platform::Storage::SaveStoreError;
using Platform::Storage::SaveStoreSettings;
using Platform::Storage::SaveWritePhase;
using TestSupport::ReadBytes;

constexpr const char* kPassword =
    "test-password_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO";

// Stores made from the same folder share file and password, so one can read what another wrote.
// 1000 iterations keep the derivation short, and the count is stored in the file, where the first
// test looks for it.
SaveStoreSettings TestSettings(const std::filesystem::path& folder) {
  SaveStoreSettings settings;
  settings.folder = folder;
  settings.fileName = "store.qv";
  settings.password = kPassword;
  settings.iterations = 1000;
  return settings;
}

bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST(EncryptedSaveStore, WritesAnEncryptedFileThatReadsBack) {
  TestSupport::TemporaryFolder folder;
  EncryptedSaveStore store(TestSettings(folder.Path()));
  EXPECT_FALSE(store.Exists());
  EXPECT_EQ(store.Load("Entry").error.code, SaveStoreError::Code::NotFound);

  ASSERT_FALSE(store.Save("Entry", R"({"Gems":111,"Name":"first"})").Failed());
  const auto first = ReadBytes(store.FilePath());
  // An ASSERT, because the checks below read at fixed offsets: magic at 0, version at 4,
  // derivation at 5, iterations from 6, salt from 10 to 25 and nonce from 26 to 37.
  ASSERT_GE(first.size(), SaveFileCipher::kHeaderSize + SaveFileCipher::kTagSize);
  EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "QVSF");
  EXPECT_EQ(first[4], 1);  // version
  EXPECT_EQ(first[5], 1);  // PBKDF2-HMAC-SHA256
  // The count is stored with its lowest byte first: 1000 is 0xE8, 0x03, 0, 0, or 232 + 3 * 256.
  EXPECT_EQ(first[6] | first[7] << 8 | first[8] << 16 | first[9] << 24, 1000);
  // Neither the content nor the name of the entry may be readable in the file.
  EXPECT_FALSE(Contains(first, "Gems"));
  EXPECT_FALSE(Contains(first, "Entry"));

  ASSERT_FALSE(store.Save("Entry", R"({"Gems":222,"Name":"second"})").Failed());
  const auto second = ReadBytes(store.FilePath());
  // Same salt, new nonce.
  EXPECT_TRUE(std::equal(first.begin() + 10, first.begin() + 26, second.begin() + 10));
  // With the same password, salt and count the key is the same too, so the nonce has to differ
  // from write to write.
  EXPECT_FALSE(std::equal(first.begin() + 26, first.begin() + 38, second.begin() + 26));
  // The previous file is kept as the backup.
  EXPECT_EQ(ReadBytes(store.BackupPath()), first);
  EXPECT_EQ(std::filesystem::status(store.FilePath()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A store that has saved nothing itself, so the text must come from the file.
  EncryptedSaveStore reopened(TestSettings(folder.Path()));
  const auto loaded = reopened.Load("Entry");
  ASSERT_TRUE(loaded.Ok()) << loaded.error.message;
  EXPECT_EQ(loaded.text, R"({"Gems":222,"Name":"second"})");
}

TEST(EncryptedSaveStore, AKillDuringAWriteLeavesThePreviousFileReadable) {
  for (const SaveWritePhase killedAt :
       {SaveWritePhase::TemporaryWritten, SaveWritePhase::BackupKept}) {
    TestSupport::TemporaryFolder folder;
    auto settings = TestSettings(folder.Path());
    bool armed = false;
    // The exception stands in for the kill and leaves Save at the chosen phase. `armed` is
    // captured by reference, so the first two saves pass and only the third is cut off.
    settings.faultInjection = [&](SaveWritePhase phase) {
      if (armed && phase == killedAt) throw std::runtime_error("killed");
    };
    {
      EncryptedSaveStore store(settings);
      ASSERT_FALSE(store.Save("Entry", R"({"v":1})").Failed());
      ASSERT_FALSE(store.Save("Entry", R"({"v":2})").Failed());
      armed = true;
      EXPECT_THROW(store.Save("Entry", R"({"v":3})"), std::runtime_error);
    }
    // Without this the restarted store would be stopped as well, because `armed` is still true.
    settings.faultInjection = nullptr;
    EncryptedSaveStore restarted(settings);
    // At both phases the new file has not yet taken the old one's place, so the answer is 2,
    // neither the unfinished 3 nor the older 1 from the backup.
    EXPECT_EQ(restarted.Load("Entry").text, R"({"v":2})");
    // The next write goes through despite the temporary file left behind.
    ASSERT_FALSE(restarted.Save("Entry", R"({"v":4})").Failed());
    EXPECT_EQ(EncryptedSaveStore(settings).Load("Entry").text, R"({"v":4})");
  }
}

TEST(EncryptedSaveStore, SavingOverAnUnreadableFileMovesItAsideInsteadOfKeepingItAsTheBackup) {
  TestSupport::TemporaryFolder folder;
  {
    EncryptedSaveStore store(TestSettings(folder.Path()));
    ASSERT_FALSE(store.Save("Entry", R"({"v":1})").Failed());
    ASSERT_FALSE(store.Save("Entry", R"({"v":2})").Failed());
  }
  // A fresh store that has not looked at the file yet, so Save itself has to find out that the
  // file is damaged.
  EncryptedSaveStore store(TestSettings(folder.Path()));
  const auto goodBackup = ReadBytes(store.BackupPath());
  auto damaged = ReadBytes(store.FilePath());
  // Offset 40 lies behind the nonce, so the header still looks right and only the authentication
  // fails.
  damaged[40] ^= 0x01;
  TestSupport::WriteBytes(store.FilePath(), damaged);

  TestSupport::LogCapture log;
  ASSERT_FALSE(store.Save("Entry", R"({"v":3})").Failed());
  // The backup still holds version 1. Had the damaged file been kept as usual, it would have
  // replaced the last readable copy.
  EXPECT_EQ(ReadBytes(store.BackupPath()), goodBackup);
  const auto aside = TestSupport::FilesStartingWith(folder.Path(), "store.qv.unreadable-");
  ASSERT_EQ(aside.size(), 1u);
  // The damaged bytes are moved, not changed or deleted, and the log gets a single error about it.
  EXPECT_EQ(ReadBytes(aside[0]), damaged);
  EXPECT_EQ(log.Count(Platform::LogType::Error), 1);
}

TEST(EncryptedSaveStore, KeysDerivedAheadAreTheOnesLoadsAndSavesUse) {
  TestSupport::TemporaryFolder folder;
  SaveStoreSettings settings = TestSettings(folder.Path());
  settings.iterations = 20000;  // long enough for the work to overlap
  {
    // A new file: the salt chosen ahead is the one the file gets.
    EncryptedSaveStore store(settings);
    store.DeriveKeyAhead();
    ASSERT_FALSE(store.Save("Entry", R"({"Gems":1})").Failed());
  }
  // Otherwise the stores below would find the key from the save above and have nothing to derive.
  SaveFileCipher::ClearKeyCache();
  // Stores on several threads derive the file's key ahead and load at once; one
  // derivation serves them all, and each gets the entry.
  std::vector<std::string> loaded(4);
  std::vector<std::thread> threads;
  // Each thread writes to its own string, and the vector is not resized while they run, so the
  // references stay valid without a lock.
  for (std::string& text : loaded) {
    threads.emplace_back([&settings, &text] {
      EncryptedSaveStore store(settings);
      store.DeriveKeyAhead();
      text = store.Load("Entry").text;
    });
  }
  for (std::thread& t : threads) t.join();
  for (const std::string& text : loaded) EXPECT_EQ(text, R"({"Gems":1})");
  // Forgetting the keys waits for a derivation that is still running.
  EncryptedSaveStore store(settings);
  // Emptied first so that the next call has work to do. The second clearing may then meet that
  // work halfway, and the load afterwards must still get the right key.
  SaveFileCipher::ClearKeyCache();
  store.DeriveKeyAhead();
  SaveFileCipher::ClearKeyCache();
  EXPECT_EQ(store.Load("Entry").text, R"({"Gems":1})");
}

TEST(EncryptedSaveStore, CleansUpAfterKilledWritesAndKeepsOnlyTheNewestMovedAsideFiles) {
  struct Case {
    int largeDay;  // the moved-aside file of this day takes nearly the whole byte cap
    std::vector<std::string> kept;
  };
  // The newest always stays (day 9 is a folder, never touched); further ones while
  // there are at most five and they fit into the byte cap together.
  const Case cases[] = {{0, {"04", "05", "06", "07", "08", "09"}}, {7, {"07", "08", "09"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largeDay);
    TestSupport::TemporaryFolder folder;
    const auto path = [&](const std::string& name) { return folder.Path() / name; };
    ASSERT_FALSE(EncryptedSaveStore(TestSettings(folder.Path())).Save("Entry", "{}").Failed());
    TestSupport::WriteBytes(path("store.qv.tmp"), {1, 2, 3});
    TestSupport::WriteBytes(path("store.qv.bak.tmp"), {1, 2, 3});
    for (int day = 1; day <= 8; ++day) {
      // Odd days get the main file's prefix and even days the backup's. Sorting by the whole name
      // would put all backups first, so this shows that age is judged by the date across both
      // kinds.
      const std::string name =
          std::string(day % 2 ? "store.qv.unreadable-" : "store.qv.bak.unreadable-") + "2026-01-0" +
          std::to_string(day) + "T000000.0000000Z";
      TestSupport::WriteBytes(path(name), std::vector<std::uint8_t>(10));
      // Sparse: counted at its full size, nothing written to the disk.
      if (day == c.largeDay) {
        std::filesystem::resize_file(path(name), EncryptedSaveStore::kKeptAsideBytes - 10);
      }
    }
    std::filesystem::create_directory(path("store.qv.unreadable-2026-01-09T000000.0000000Z"));

    // Loading with a new store is what sets off the cleaning, and the real save file must come
    // through it.
    ASSERT_TRUE(EncryptedSaveStore(TestSettings(folder.Path())).Load("Entry").Ok());
    EXPECT_FALSE(std::filesystem::exists(path("store.qv.tmp")));
    EXPECT_FALSE(std::filesystem::exists(path("store.qv.bak.tmp")));
    std::vector<std::string> kept;
    for (const auto& file : TestSupport::FilesStartingWith(folder.Path(), "store.qv.")) {
      const std::string name = file.filename().string();
      if (name.find("unreadable-") != std::string::npos) {
        // The name ends in the day followed by the 16 characters of T000000.0000000Z, so the day's
        // two digits start 18 from the end.
        kept.push_back(name.substr(name.size() - 18, 2));
      }
    }
    // The folder listing need not come in order of date, and the two prefixes are mixed.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.kept);
  }
}

TEST(EncryptedSaveStore, WritesNothingItCouldNotReadBack) {
  TestSupport::TemporaryFolder folder;
  EncryptedSaveStore store(TestSettings(folder.Path()));
  ASSERT_FALSE(store.Save("Entry", R"({"v":1})").Failed());
  const auto before = ReadBytes(store.FilePath());
  // Three entries that are refused: arrays nested 70 deep, the same name twice in one object, and
  // text that breaks off.
  for (const std::string& entry :
       {std::string("{\"v\":") + std::string(70, '[') + std::string(70, ']') + "}",
        std::string(R"({"v":1,"v":2})"), std::string("{\"v\":")}) {
    const auto error = store.Save("Entry", entry);
    EXPECT_EQ(error.code, SaveStoreError::Code::WriteFailed);
    EXPECT_NE(error.message.find("could not be read back"), std::string::npos) << error.message;
    // The refusal comes before the file is touched, so the earlier save stays as it was, byte for
    // byte.
    EXPECT_EQ(ReadBytes(store.FilePath()), before);
  }
}

TEST(EncryptedSaveStore, SomethingOtherThanAFileAtTheBackupsNameIsKept) {
  TestSupport::TemporaryFolder folder;
  EncryptedSaveStore store(TestSettings(folder.Path()));
  // A folder with something in it, so neither a rename onto this name nor a plain removal would
  // succeed.
  std::filesystem::create_directories(store.BackupPath() / "inside");
  TestSupport::LogCapture log;
  ASSERT_FALSE(store.Save("Entry", R"({"v":1})").Failed());
  // The first save had no earlier file to keep. This one does and finds the backup's name taken,
  // yet it still has to succeed, with only a note in the log.
  ASSERT_FALSE(store.Save("Entry", R"({"v":2})").Failed());
  EXPECT_TRUE(std::filesystem::is_directory(store.BackupPath() / "inside"));
  EXPECT_EQ(EncryptedSaveStore(TestSettings(folder.Path())).Load("Entry").text, R"({"v":2})");
  EXPECT_TRUE(log.AnyContains("is not kept"));
}

TEST(SaveFileCipher, RefusesHeadersThatWouldStallOrMislead) {
  // A fixed salt, so that the byte the last case writes into it always changes it.
  const SaveFileCipher::Salt salt{};
  // Ten iterations are enough here, and the last checks of the test use this number as the limit.
  auto bytes = SaveFileCipher::Encrypt("{}", kPassword, salt, 10);
  struct Case {
    std::size_t offset;
    std::uint8_t value;
    const char* reason;
  };
  // Offset 9 is the highest byte of the iteration count: 0xFF there turns 10 into 4278190090.
  // Offset 12 lies within the salt, so the header passes, but another key is derived and the tag
  // does not match.
  const Case cases[] = {{0, 'X', "wrong magic"},
                        {4, 2, "unsupported file version 2"},
                        {5, 7, "unsupported key derivation 7"},
                        {9, 0xFF, "out of range"},  // about 4 billion iterations
                        {12, 0x55, "authentication tag"}};
  for (const Case& testCase : cases) {
    // Starts from the good bytes each time, so the reason found belongs to this one change.
    auto changed = bytes;
    changed[testCase.offset] = testCase.value;
    const auto result = SaveFileCipher::Decrypt(changed, kPassword, SaveFileCipher::kMaxIterations);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find(testCase.reason), std::string::npos) << result.reason;
  }
  // The unchanged bytes decrypt under the same limit, so the refusals above come from the changes.
  EXPECT_TRUE(SaveFileCipher::Decrypt(bytes, kPassword, SaveFileCipher::kMaxIterations).ok);

  // A count above what the reader says the game writes is refused before any key
  // is derived (a garbage header asking for ten million rounds would cost seconds).
  auto costly = bytes;
  // Lowest byte first this is 0x00989680: 128 + 150 * 256 + 152 * 65536 = 10,000,000.
  costly[6] = 0x80, costly[7] = 0x96, costly[8] = 0x98, costly[9] = 0x00;  // 10,000,000
  const auto refused = SaveFileCipher::Decrypt(costly, kPassword, 200'000);
  EXPECT_NE(refused.reason.find("iteration count 10000000 out of range"), std::string::npos)
      << refused.reason;
  // The limit itself is still accepted: a file with 10 iterations passes at 10 and is refused at
  // 9.
  EXPECT_TRUE(SaveFileCipher::Decrypt(bytes, kPassword, 10).ok);
  EXPECT_FALSE(SaveFileCipher::Decrypt(bytes, kPassword, 9).ok);
}

}  // namespace
