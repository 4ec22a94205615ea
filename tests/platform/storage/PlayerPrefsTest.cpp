/*
 * Checks that preferences stay in memory until Save writes them to a file, and that a damaged file
 * is set aside. The fixture points the data folder at a temporary one. ResetStatics drops the
 * values held in memory, so the next read has to come from disk, and counting the files in the
 * folder shows what a save or a failed load left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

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

}  // namespace
