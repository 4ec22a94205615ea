/*
 * Checks that settings are accepted only under known names and with values of the right kind and
 * range, whether they come from a file's text or from Set. The loaded settings are static and
 * outlive a test, so each test loads its own before reading. The save password has a second
 * source, an environment variable, which wins over the file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Settings.h"

namespace {

using Platform::Settings;
using Platform::SettingsError;

// Turns a thrown SettingsError into its text so that it can be compared. Another kind of exception
// passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SettingsError& error) {
    return error.what();
  }
  // Matches none of the expected messages, so an action that wrongly succeeds is reported as a
  // mismatch.
  return "no error";
}

TEST(Settings, OnlyKnownEntriesOfTheRightKindAreTaken) {
  // 66 characters is the only length accepted here; 65 and 67 are refused further down.
  const std::string password(66, 'p');
  Settings::LoadFromText(
      R"({"saveCooldown": 2.5, "saveKdfIterations": 1000, "developerButtons": true,
                             "savePassword": ")" +
          password + R"("})",
      "test.json");
  // The fallback differs from the value in the file, so a setting that was not taken would show up
  // as 60.
  EXPECT_EQ(Settings::GetDouble("saveCooldown", 60), 2.5);
  EXPECT_EQ(Settings::GetInt("saveKdfIterations", 0), 1000);
  EXPECT_TRUE(Settings::GetBool("developerButtons", false));
  // Reading a name that was not loaded returns the fallback without an error.
  EXPECT_EQ(Settings::GetInt("absent", 42), 42);
  // A value of the wrong kind throws instead of using the fallback, and the message starts with
  // the source name given to LoadFromText.
  EXPECT_EQ(ErrorOf([] { Settings::GetString("saveCooldown"); }),
            "test.json: entry \"saveCooldown\" must be a text");

  struct Case {
    const char* text;
    const char* error;
  };
  // The expected texts are fragments to be found within the message. Nothing is coerced: "60" is
  // not a number, 1 is not a boolean and 2.5 is not a whole number. A misspelt name is an error
  // too, so a typo cannot silently leave a default in force.
  const Case cases[] = {
      {R"({"saveCooldown": -1})",
       "test.json: entry \"saveCooldown\" must be a number of seconds from 1 to 3600"},
      {R"({"saveCooldown": 0})", "entry \"saveCooldown\" must be a number of seconds"},
      {R"({"saveCooldown": 1e300})", "entry \"saveCooldown\" must be a number of seconds"},
      {R"({"saveCooldown": "60"})", "entry \"saveCooldown\" must be a number of seconds"},
      {R"({"saveKdfIterations": 0})",
       "entry \"saveKdfIterations\" must be a whole number from 1 to 10000000"},
      {R"({"saveKdfIterations": 2.5})", "entry \"saveKdfIterations\" must be a whole number"},
      {R"({"developerButtons": 1})", "entry \"developerButtons\" must be true or false"},
      {R"({"backendUrl": "http://example.com"})",
       "entry \"backendUrl\" must be empty (the hosted service), an https address, or plain "
       "http to this machine"},
      {R"({"communityInviteLink": "mailto:help@ovrelux.example"})",
       "entry \"communityInviteLink\" must be empty (no link) or an http or https address"},
      {R"({"backendTitleId": "OVRLX.evil"})",
       "entry \"backendTitleId\" must be a title id of letters and digits"},
      {R"({"savePasword": "x"})", "test.json: entry \"savePasword\" is not a setting of this game"},
      {R"({"saveCooldown": 5, "saveCooldown": 6})",
       "test.json: the member \"saveCooldown\" appears twice"},
      {"[1]", "test.json: must hold a JSON object"},
      {"{", "test.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { Settings::LoadFromText(c.text, "test.json"); });
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }
  // The command line and tests are held to the same table.
  EXPECT_NE(ErrorOf([] { Settings::Set("saveCooldown", 0); }).find("saveCooldown"),
            std::string::npos);
  EXPECT_NE(ErrorOf([] { Settings::Set("unknown", 0); }).find("is not a setting"),
            std::string::npos);
}

TEST(Settings, SavePasswordComesFromTheEnvironmentOrTheFileAndIsChecked) {
  const std::string fromFile(66, 'f');
  const std::string fromEnvironment = std::string(64, 'e') + "-_";
  Settings::LoadFromText("{\"savePassword\": \"" + fromFile + "\"}");
  EXPECT_EQ(Settings::SavePassword(), fromFile);

  ::setenv("OVRELUX_SAVE_PASSWORD", fromEnvironment.c_str(), 1);
  // The variable was set after loading and still takes effect, so it is looked up when the
  // password is asked for.
  EXPECT_EQ(Settings::SavePassword(), fromEnvironment);
  ::setenv("OVRELUX_SAVE_PASSWORD", (fromEnvironment + "!").c_str(), 1);
  // The error is kept in a string so that the variable can be removed before the checks. Left in
  // place, it would also reach the test of the shipped file.
  const std::string error = ErrorOf([] { Settings::SavePassword(); });
  ::unsetenv("OVRELUX_SAVE_PASSWORD");
  EXPECT_NE(error.find("OVRELUX_SAVE_PASSWORD"), std::string::npos) << error;
  // The message names the variable but must not reveal the password itself.
  EXPECT_EQ(error.find(fromEnvironment), std::string::npos) << error;

  // The first two fail on length. The last two have the right 66 characters and fail only on '+'
  // and '=', whereas '-' and '_' were accepted above.
  for (const std::string& bad : {std::string(65, 'a'), std::string(67, 'a'),
                                 std::string(65, 'a') + "+", std::string(65, 'a') + "="}) {
    EXPECT_FALSE(Settings::IsValidSavePassword(bad)) << bad;
  }
}

TEST(Settings, TheShippedSettingsFileIsValid) {
  Settings::Load();
  // SavePassword asks the environment first, so a variable set outside the test run is what gets
  // checked here instead of the file's entry.
  EXPECT_TRUE(Settings::IsValidSavePassword(Settings::SavePassword()));
}

}  // namespace
