// Files written by an earlier build of the game (tests/data/stored): a save file, the
// cloud copy's text and the preferences. This build must read each of them and
// write them back byte for byte, so that no renaming in the code ever changes what a
// player's files or cloud copy hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/json/JsonSerializationFunctions.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSaveStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SaveFileCipher.h"
#include "support/SourceTree.h"
#include "support/TemporaryFolder.h"

namespace {

using Core::JsonSerializationFunctions;
using Core::SaveFileModel;
using Core::SaveGameController;
using Platform::Storage::EncryptedSaveStore;
using Platform::Storage::SaveFileCipher;
using Platform::Storage::SaveStoreSettings;

// The password the stored save was written with (a test's own, like every test's).
constexpr const char* kFixturePassword =
    "Fixture_-password-for-stored-formats-abcdefghijklmnopqrstuvwxyz012";

// The stored files are the fixtures themselves, so a test that writes first copies its file into a
// temporary folder and works on the copy.
std::filesystem::path Stored(const char* name) {
  return TestSupport::SourceTree() / "tests/data/stored" / name;
}

// Binary mode keeps line endings as they are, which the byte comparisons rely on. A file that
// cannot be opened gives an empty string and no error, so callers have to notice emptiness
// themselves.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

// A failed decryption is recorded with EXPECT, which does not stop the test, so the caller still
// gets a string back and goes on.
std::string Plaintext(const std::filesystem::path& path) {
  const auto decrypted =
      SaveFileCipher::Decrypt(ReadBytes(path), kFixturePassword, SaveFileCipher::kMaxIterations);
  EXPECT_TRUE(decrypted.ok) << path;
  return decrypted.plaintext;
}

TEST(StoredFormatsTest, ASaveFileIsReadAndWrittenBackWithTheSameText) {
  TestSupport::TemporaryFolder folder;
  const std::string fileName = SaveGameController::saveFilePath;
  // The copy takes the name that the store's settings use below; under its fixture name the store
  // would look for another file.
  std::filesystem::copy_file(Stored("QuorvaneStandardSaveFile.qv"), folder.Path() / fileName);
  const std::string before = Plaintext(folder.Path() / fileName);

  SaveStoreSettings settings;
  settings.folder = folder.Path();
  settings.fileName = fileName;
  settings.password = kFixturePassword;
  EncryptedSaveStore store(settings);
  const auto loaded = store.Load(SaveGameController::saveFileName);
  ASSERT_TRUE(loaded.Ok()) << loaded.error.message;
  const auto record = JsonSerializationFunctions::Deserialize<SaveFileModel>(loaded.text);
  ASSERT_TRUE(record.Manager);
  // With no cards in the fixture the round trip would still pass, but would prove nothing about
  // how cards are stored.
  EXPECT_FALSE(record.Manager->UnassignedCards.empty()) << "the fixture holds manager cards";
  ASSERT_FALSE(
      store.Save(SaveGameController::saveFileName, JsonSerializationFunctions::Serialize(record))
          .Failed());

  // The text in before was taken ahead of Save, which has since replaced the file, so this
  // compares the old build's text with this build's.
  EXPECT_EQ(Plaintext(folder.Path() / fileName), before);
}

TEST(StoredFormatsTest, ACloudCopyIsReadAndWrittenBackWithTheSameText) {
  std::string text = ReadText(Stored("cloud-copy.json"));
  ASSERT_FALSE(text.empty());
  // One newline at the end of the fixture is dropped, because the serializer's text is compared
  // without one.
  if (text.back() == '\n') text.pop_back();
  const auto record = JsonSerializationFunctions::Deserialize<SaveFileModel>(text);
  EXPECT_EQ(JsonSerializationFunctions::Serialize(record), text);
}

TEST(StoredFormatsTest, PreferencesAreReadAndWrittenBackWithTheSameBytes) {
  TestSupport::TemporaryFolder folder;
  Platform::DataFolder::Set(folder.Path());
  // The folder is set and the statics are reset before the first key is read, so that the values
  // come from the copied file.
  Platform::PlayerPrefs::ResetStatics();
  const auto file = folder.Path() / Platform::PlayerPrefs::FileName();
  std::filesystem::copy_file(Stored("preferences.json"), file);
  const std::string before = ReadText(file);

  for (const char* key : {"adMobConsent", "consentSet", "firebaseCosent"}) {
    ASSERT_TRUE(Platform::PlayerPrefs::HasKey(key)) << key;
    // Each key is set to the value just read, so the content stays equal while the write path
    // still runs. The HasKey check comes first because GetInt alone would not show that a key is
    // missing.
    Platform::PlayerPrefs::SetInt(key, Platform::PlayerPrefs::GetInt(key));
  }
  ASSERT_TRUE(Platform::PlayerPrefs::Save());

  EXPECT_EQ(ReadText(file), before);
  Platform::PlayerPrefs::ResetStatics();
}

}  // namespace
