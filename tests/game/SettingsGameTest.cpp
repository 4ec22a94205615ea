#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabLogging.h"
#include "game/BackendGameFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UI.h"
#include "player_services/settings/LoadCloudSavePrefab.h"

namespace GameTests {
namespace {

using Backend::PlayFabCloudSave;
using Backend::PlayFabLogging;
using PlayerServices::LoadCloudSavePrefab;
using Json = nlohmann::json;

constexpr const char* kWelcomeClose = "SetInitVolumeSpawnArea/SetInitVolume/Panel/Close";
const std::string kButtons = "safeArea/Settings/Panel/Buttons/";
const std::string kLogin = "safeArea/LoginToAccount/Panel/";
const std::string kChoice = "safeArea/LoadCloudSave/Panel/";

// The settings and account panels driven through their widgets against the local
// backend.
class SettingsGameTest : public BackendGameTest {
 protected:
  // A run in `data` with the first-start volume panel closed.
  void Start(const std::filesystem::path& data) {
    StartGame(data);
    if (Active(kWelcomeClose)) {
      ASSERT_TRUE(Tap(kWelcomeClose));
    }
  }

  bool Tap(const std::string& path) {
    if (!Platform::UI::Click(path)) return false;
    Platform::Engine::RunFrame(kFrame);
    return true;
  }

  // Focuses the field by a tap, types the text and Enter.
  bool Type(const std::string& path, const std::string& text) {
    if (!Tap(path)) return false;
    Platform::Input::PushText({Platform::TextEvent::Type::Text, text});
    Platform::Input::PushText({Platform::TextEvent::Type::Submit, {}});
    Platform::Engine::RunFrame(kFrame);
    return true;
  }

  static bool Active(const std::string& path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }

  static std::string Text(const std::string& path) {
    return Platform::UI::PlainText(path).value_or("<no label at " + path + ">");
  }

  template <class T>
  static T* Get(const std::string& path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  bool ReloadedMainScene() {
    return FramesUntil([] {
      return Platform::SceneManager::GetActiveScene().name() == "MainGameScene" &&
             SaveGameController::savedGame != nullptr;
    });
  }

  // The record's JSON without its play time, which every frame at full speed adds to.
  static Json WithoutPlayTime(const std::string& record) {
    Json json = Json::parse(record, nullptr, false);
    if (json.is_object()) json.erase("TotalTimePlayed");
    return json;
  }

  // Whether `secret` is in any file of the folder or in the error log.
  static bool Leaked(const std::filesystem::path& folder, const std::string& secret) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      if (bytes.find(secret) != std::string::npos) return true;
    }
    for (const auto& record : PlayFabLogging::listOfLogs) {
      if (record.Message.find(secret) != std::string::npos ||
          record.StackTrace.value_or("").find(secret) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
};

// An account made through the panels on one device carries the game to a second
// data folder: its recovery mail is recorded by the server, its sign-in opens the
// cloud-or-local choice by itself, and loading the cloud copy there gives the same
// progress. The volumes set in the panel reach the mixer and the save.
TEST_F(SettingsGameTest, AnAccountMadeInThePanelsCarriesTheGameToASecondDataFolder) {
  const std::string email = "Panel.Player@Example.com";
  const std::string password = "panel-password-9";
  Start(dataA.Path());
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  Get<Platform::Slider>("safeArea/Settings/Panel/Sound/Slider")->SetValue(0.5f);
  float decibels = 0;
  ASSERT_TRUE(Platform::AudioMixer::Main().GetFloat("SoundVolume", decibels));
  EXPECT_NEAR(decibels, -6.0206f, 1e-3f);

  ASSERT_TRUE(Tap(kButtons + "Login"));
  ASSERT_TRUE(Tap(kLogin + "CreateAccount"));
  const std::string create = "safeArea/CreateAccount/Panel/";
  ASSERT_TRUE(Type(create + "Email", email));
  ASSERT_TRUE(Type(create + "Password", password));
  ASSERT_TRUE(Tap(create + "Create"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Active("safeArea/CreateAccount")) << Text(create + "Warning");
  EXPECT_TRUE(PlayFabLogin::AccountCreated);
  EXPECT_FALSE(Active(kButtons + "Login")) << "hidden by AccountCreated";
  ASSERT_TRUE(Tap(kLogin + "Close"));
  ASSERT_TRUE(Tap("safeArea/Settings/Panel/Close"));
  SaveGameController::savedGame->Gems = 4321;
  SaveGameController::GetStatsModel()->LongestTimePlayed = 42.5f;
  EndRun();
  const std::string uploaded = CloudSave();
  ASSERT_NE(uploaded.find("\"Gems\":4321"), std::string::npos);
  EXPECT_NE(uploaded.find("\"SoundVolume\":0.5"), std::string::npos);

  // The second device: a recovery mail first, then the sign-in.
  Start(dataB.Path());
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "Login"));
  ASSERT_TRUE(Tap(kLogin + "ForgotPassword"));
  ASSERT_TRUE(Type("safeArea/SendRecoveryEmail/Panel/Email", email));
  ASSERT_TRUE(Tap("safeArea/SendRecoveryEmail/Panel/Send"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Active("safeArea/SendRecoveryEmail"));
  const Json emails = server.Admin("GetRecoveryEmails");
  ASSERT_EQ(emails["Emails"].size(), 1u);
  EXPECT_EQ(emails["Emails"][0].value("Email", ""), email);

  ASSERT_TRUE(Type(kLogin + "Email", "panel.player@example.com"));
  ASSERT_TRUE(Type(kLogin + "Password", "wrong-password"));
  ASSERT_TRUE(Tap(kLogin + "Login"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Text(kLogin + "Warning"), "Login Failed");
  Get<Platform::TextInput>(kLogin + "Password")->SetText("");
  ASSERT_TRUE(Type(kLogin + "Password", password));
  ASSERT_TRUE(Tap(kLogin + "Login"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Active("safeArea/LoginToAccount"));
  ASSERT_TRUE(PlayFabCloudSave::IsUploadHeldForChoice());
  ASSERT_TRUE(Active(kChoice)) << "the choice opens by itself";
  EXPECT_NE(Text(kChoice + "CloudTime"), "");
  EXPECT_FALSE(Leaked(dataB.Path(), password));

  ASSERT_TRUE(Tap(kChoice + "LoadCloud"));
  ASSERT_TRUE(ReloadedMainScene());
  EXPECT_FALSE(PlayFabCloudSave::IsUploadHeldForChoice());
  EXPECT_EQ(SaveGameController::savedGame->Gems, 4321);
  EXPECT_EQ(SaveGameController::GetStatsModel()->LongestTimePlayed, 42.5f);
  EXPECT_EQ(LocalFileJson(), uploaded);
  Platform::Engine::RunFrame(kFrame);
  EXPECT_FALSE(Active("safeArea/LoadCloudSave"));
}

// The full reset through its panel: the old save is backed up first, then the game
// starts afresh.
TEST_F(SettingsGameTest, AFullResetFromThePanelBacksUpTheSaveAndStartsAfresh) {
  Start(dataA.Path());
  SaveGameController::savedGame->Gems = 999;
  const std::string before = LiveRecordJson();
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "FullReset"));
  ASSERT_TRUE(Tap("safeArea/FullReset/Panel/Reset"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(ReloadedMainScene());
  const auto data = server.UserData(*PlayFabLogin::playfabId);
  ASSERT_TRUE(data.contains("Deleted Save Backup"));
  EXPECT_EQ(WithoutPlayTime(data.at("Deleted Save Backup")), WithoutPlayTime(before));
  EXPECT_EQ(SaveGameController::savedGame->Gems, 100);
  EXPECT_FALSE(Active("safeArea/FullReset"));
  EXPECT_FALSE(Active("safeArea/Settings"));
}

// The sign-in took effect but the account move after it failed: the panel shows the
// sign-in's success (it closes, the choice opens), and the error log keeps the move's
// failure.
TEST_F(SettingsGameTest, AFailedAccountMoveAfterTheSignInIsLoggedNotShownAsAFailedSignIn) {
  Start(dataA.Path());
  ASSERT_TRUE(
      Await(PlayFabLogin::CreateMasterAccountFromPanel("", "mover@example.com", "secret-33"))
          .value());
  const std::string account = *PlayFabLogin::playfabId;
  ASSERT_TRUE(Settle());
  EndRun();
  Start(dataB.Path());
  ASSERT_NE(*PlayFabLogin::playfabId, account);
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "Login"));
  ASSERT_TRUE(Type(kLogin + "Email", "mover@example.com"));
  ASSERT_TRUE(Type(kLogin + "Password", "secret-33"));
  const int functionsBefore = server.Requests("/CloudScript/ExecuteFunction");
  ASSERT_TRUE(server.Fault("CloudScript/ExecuteFunction", "error", 503));
  ASSERT_TRUE(Tap(kLogin + "Login"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(server.Fault("CloudScript/ExecuteFunction", "none"));

  EXPECT_GT(server.Requests("/CloudScript/ExecuteFunction"), functionsBefore) << "the move";
  EXPECT_EQ(*PlayFabLogin::playfabId, account) << "the identity switched";
  EXPECT_FALSE(Active("safeArea/LoginToAccount")) << Text(kLogin + "Warning");
  EXPECT_TRUE(Active(kChoice)) << "the choice opens as after any sign-in";
  bool logged = false;
  for (const auto& record : PlayFabLogging::listOfLogs) {
    logged = logged || record.Message.rfind("MigrateAccount failed", 0) == 0;
  }
  EXPECT_TRUE(logged) << "the failed move is in the error log";
}

// A second tap on a submit while its request is under way sends nothing more; an
// answer that comes after its panel was closed wires nothing.
TEST_F(SettingsGameTest, ADoubleSubmitSendsOneRequestAndALateAnswerWiresNothing) {
  Start(dataA.Path());
  ASSERT_TRUE(Await(PlayFabLogin::CreateMasterAccountFromPanel("", "two@example.com", "secret-22"))
                  .value());
  ASSERT_TRUE(Settle());
  EndRun();
  Start(dataB.Path());
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "Login"));
  ASSERT_TRUE(Type(kLogin + "Email", "two@example.com"));
  ASSERT_TRUE(Type(kLogin + "Password", "secret-22"));
  ASSERT_TRUE(server
                  .Admin("SetFault", {{"Operation", "Client/LoginWithEmailAddress"},
                                      {"Kind", "slow"},
                                      {"DelayMs", 1000}})
                  .is_object());
  auto* login = Get<Platform::Button>(kLogin + "Login");
  ASSERT_TRUE(Tap(kLogin + "Login"));
  EXPECT_FALSE(login->interactable());
  login->Press();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.Requests("/Client/LoginWithEmailAddress"), 1);
  ASSERT_TRUE(Active(kChoice));

  // The choice panel closed before the cloud copy arrives: the answer is dropped.
  ASSERT_TRUE(Tap(kChoice + "Close"));
  EXPECT_TRUE(PlayFabCloudSave::IsUploadHeldForChoice()) << "closing is no choice";
  ASSERT_TRUE(server
                  .Admin("SetFault",
                         {{"Operation", "Client/GetUserData"}, {"Kind", "slow"}, {"DelayMs", 800}})
                  .is_object());
  ASSERT_TRUE(Tap(kButtons + "CloudSave"));
  auto* choice = Get<LoadCloudSavePrefab>("safeArea/LoadCloudSave");
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(Tap(kChoice + "Close"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(choice->cloudSave, nullptr);
  EXPECT_FALSE(choice->loadCloudSave->interactable());
  EXPECT_EQ(choice->cloudTime->text(), "");

  // Keeping this device's save ends the hold and uploads it.
  server.Fault("Client/GetUserData", "none");
  ASSERT_TRUE(Tap(kButtons + "CloudSave"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Tap(kChoice + "LoadLocal"));
  EXPECT_FALSE(PlayFabCloudSave::IsUploadHeldForChoice());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(WithoutPlayTime(CloudSave()), WithoutPlayTime(LiveRecordJson()));
}

}  // namespace
}  // namespace GameTests
