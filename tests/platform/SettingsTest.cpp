#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Settings.h"

namespace {

using Platform::Settings;
using Platform::SettingsError;

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SettingsError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Settings, TypedGettersUseDefaultsAndNameTheBadEntry) {
  Settings::LoadFromText(R"({"title": "ABC", "count": 3, "ratio": 0.5, "flag": true})",
                         "test.json");
  EXPECT_EQ(Settings::GetString("title"), "ABC");
  EXPECT_EQ(Settings::GetInt("count", 0), 3);
  EXPECT_EQ(Settings::GetDouble("ratio", 0), 0.5);
  EXPECT_TRUE(Settings::GetBool("flag", false));
  EXPECT_EQ(Settings::GetInt("absent", 42), 42);
  EXPECT_EQ(Settings::GetString("absent", "fallback"), "fallback");

  EXPECT_EQ(ErrorOf([] { Settings::GetInt("title", 0); }),
            "test.json: entry \"title\" must be a whole number");
  EXPECT_EQ(ErrorOf([] { Settings::GetString("count"); }),
            "test.json: entry \"count\" must be a text");
  EXPECT_EQ(ErrorOf([] { Settings::GetBool("ratio", false); }),
            "test.json: entry \"ratio\" must be true or false");
  EXPECT_EQ(ErrorOf([] { Settings::LoadFromText("[1]", "list.json"); }),
            "list.json must hold a JSON object");
  EXPECT_EQ(ErrorOf([] { Settings::LoadFromText("{", "broken.json"); }),
            "broken.json is not valid JSON");
}

TEST(Settings, SavePasswordComesFromTheEnvironmentOrTheFileAndIsChecked) {
  const std::string fromFile(66, 'f');
  const std::string fromEnvironment = std::string(64, 'e') + "-_";
  Settings::LoadFromText("{\"savePassword\": \"" + fromFile + "\"}");
  EXPECT_EQ(Settings::SavePassword(), fromFile);

  ::setenv("OVRELUX_SAVE_PASSWORD", fromEnvironment.c_str(), 1);
  EXPECT_EQ(Settings::SavePassword(), fromEnvironment);
  ::setenv("OVRELUX_SAVE_PASSWORD", (fromEnvironment + "!").c_str(), 1);
  const std::string error = ErrorOf([] { Settings::SavePassword(); });
  ::unsetenv("OVRELUX_SAVE_PASSWORD");
  EXPECT_NE(error.find("OVRELUX_SAVE_PASSWORD"), std::string::npos) << error;
  EXPECT_EQ(error.find(fromEnvironment), std::string::npos) << error;

  for (const std::string& bad : {std::string(65, 'a'), std::string(67, 'a'),
                                 std::string(65, 'a') + "+", std::string(65, 'a') + "="}) {
    EXPECT_FALSE(Settings::IsValidSavePassword(bad)) << bad;
  }
}

TEST(Settings, TheShippedSettingsFileIsValid) {
  Settings::Load();
  EXPECT_TRUE(Settings::IsValidSavePassword(Settings::SavePassword()));
}

}  // namespace
