#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

// "PATH", as messages name a file.
std::string Quoted(const std::filesystem::path& path) {
  std::string text(1, '"');
  text.append(path.string()).push_back('"');
  return text;
}

using Platform::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::DataFolder::Set(folder.Path()); }

  std::filesystem::path File() const { return folder.Path() / PlayerPrefs::FileName(); }
  void Write(const std::string& text) const { std::ofstream(File()) << text; }
  int FilesInFolder() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      ++count;
    }
    return count;
  }

  TestSupport::TemporaryFolder folder;
};

TEST_F(PlayerPrefsTest, ValuesReachTheFileOnlyWhenSaved) {
  EXPECT_FALSE(PlayerPrefs::HasKey("adMobConsent"));
  EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent"), 0);
  PlayerPrefs::SetInt("adMobConsent", 1);
  PlayerPrefs::SetInt("consentSet", 1);
  // Acts like a restart: the two values above were not saved, so they are lost here.
  PlayerPrefs::ResetStatics();
  EXPECT_FALSE(PlayerPrefs::HasKey("adMobConsent")) << "not saved";

  PlayerPrefs::SetInt("adMobConsent", 0);
  PlayerPrefs::SetInt("consentSet", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::ResetStatics();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("consentSet", -1), 1);
  EXPECT_EQ(FilesInFolder(), 1) << "no temporary file is left";
}

// A file that is not an object of whole numbers counts as empty and is moved aside,
// so that the next save does not lose what it held.
TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndCountsAsEmpty) {
  for (const char* text :
       {"not json", "[1, 2]", R"({"adMobConsent": "1"})", R"({"adMobConsent": 1.5})"}) {
    SCOPED_TRACE(text);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    // Without this, HasKey below could answer from the previous round's memory instead of loading
    // the new text.
    PlayerPrefs::ResetStatics();
    Write(text);
    TestSupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("adMobConsent"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    // File() no longer exists, so the one file counted is the moved copy.
    EXPECT_EQ(FilesInFolder(), 1);
    EXPECT_TRUE(log.AnyContains("preferences")) << "the problem is logged";
  }
}

// Something in the file's place that cannot be read at all is the player's: the
// values count as empty for this run, and nothing is saved over it (nor at the
// temporary file's name, where a named pipe would hold a plain open for ever).
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsReportedAndNeverSavedOver) {
  for (const char* what : {"a folder", "a named pipe"}) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(File());
    PlayerPrefs::ResetStatics();
    if (what == std::string("a folder")) {
      std::filesystem::create_directory(File());
    } else {
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("adMobConsent"));
    EXPECT_TRUE(log.AnyContains(Quoted(File()).append(" cannot be read: it is ").append(what)));
    PlayerPrefs::SetInt("adMobConsent", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent"), 1) << "kept for this run";
    EXPECT_EQ(FilesInFolder(), 1) << "left as it is, nothing beside it";
  }
  // A named pipe at the temporary file's name is not written through.
  std::filesystem::remove_all(File());
  PlayerPrefs::ResetStatics();
  const auto temporary = folder.Path() / (PlayerPrefs::FileName() + ".tmp");
  ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
  PlayerPrefs::SetInt("adMobConsent", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::ResetStatics();
  EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent"), 1);
}

}  // namespace
