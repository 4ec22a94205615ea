#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "backend/PlayFabLogin.h"
#include "core/Ports.h"
#include "core/events/EventsController.h"
#include "core/models/ConsentModel.h"
#include "core/notifications/InGameNotificationPrefab.h"
#include "game/MainSceneFixture.h"
#include "platform/Settings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Input.h"
#include "platform/services/Links.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "player_services/consent/ConsentController.h"
#include "player_services/settings/SettingsEvents.h"
#include "progression/Ports.h"
#include "round/RoundController.h"
#include "round/view/ReactorPrefab.h"
#include "support/Ports.h"

namespace GameTests {
namespace {

using Backend::PlayFabLogin;
using Core::EventsController;
using PlayerServices::ConsentController;
using PlayerServices::SettingsEvents;
using Round::RoundController;

constexpr const char* kSettings = "safeArea/Settings";
const std::string kButtons = "safeArea/Settings/Panel/Buttons/";

float Decibels(const char* parameter) {
  float value = 1;
  EXPECT_TRUE(Platform::AudioMixer::Main().GetFloat(parameter, value));
  return value;
}

class SettingsPanelsTest : public MainSceneTest {
 protected:
  static void Back() {
    Platform::Input::PushBack();
    Frames(1);
  }
};

// In the menu: the pause flag is set while the panel shows and cleared after; the
// quit button is hidden; opening changes no volume; the sliders change the mixer
// and the save; the id is shown and copied.
TEST_F(SettingsPanelsTest, InTheMenuItPausesNothingForGoodAndItsSlidersSetTheVolumes) {
  SaveGameController::SetSoundVolume(0.25f);
  SaveGameController::SetMusicVolume(0.75f);
  PlayFabLogin::playfabId = std::string("5F3A9C21B0D4E687");
  LoadMainScene();
  Platform::AudioMixer::Main().SetFloat("SoundVolume", -3.0f);
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Active(kSettings));
  EXPECT_TRUE(RoundController::Instance->roundPaused);
  EXPECT_FALSE(Active(kButtons + "QuitRound"));
  EXPECT_TRUE(Active(kButtons + "Login"));
  EXPECT_TRUE(Active(kButtons + "Consent")) << "the scene registers the consent panel";
  EXPECT_TRUE(Active(kButtons + "Leaderboards")) << "the scene registers the boards";
  EXPECT_EQ(Text("safeArea/Settings/Panel/Version"), "V.0.1.0");
  EXPECT_EQ(Get<Platform::Slider>("safeArea/Settings/Panel/Sound/Slider")->value(), 0.25f);
  EXPECT_EQ(Get<Platform::Slider>("safeArea/Settings/Panel/Music/Slider")->value(), 0.75f);
  EXPECT_EQ(Decibels("SoundVolume"), -3.0f) << "opening changes no volume";

  Get<Platform::Slider>("safeArea/Settings/Panel/Sound/Slider")->SetValue(0.0f);
  EXPECT_EQ(Decibels("SoundVolume"), -80.0f);
  EXPECT_EQ(SaveGameController::GetSoundVolume(), 0.0f);
  Get<Platform::Slider>("safeArea/Settings/Panel/Music/Slider")->SetValue(1.0f);
  EXPECT_EQ(Decibels("MusicVolume"), 0.0f);
  EXPECT_EQ(SaveGameController::GetMusicVolume(), 1.0f);

  EXPECT_EQ(Text("safeArea/Settings/Panel/PlayerId/Text"), "5F3A9C21B0D4E687");
  ASSERT_TRUE(Tap("safeArea/Settings/Panel/PlayerId"));
  EXPECT_EQ(Platform::Clipboard::GetText(), "5F3A9C21B0D4E687");
  Platform::Input::PushText({Platform::TextEvent::Type::Text, "x"});
  Frames(1);
  EXPECT_EQ(Get<Platform::TextInput>("safeArea/Settings/Panel/PlayerId")->text(),
            "5F3A9C21B0D4E687")
      << "read-only";

  Platform::Links::ResetStatics();
  ASSERT_TRUE(Tap(kButtons + "Community"));
  ASSERT_TRUE(Tap(kButtons + "Support"));
  ASSERT_EQ(Platform::Links::Opened().size(), 1u) << "no community link is set";
  EXPECT_TRUE(Platform::Links::Opened()[0].starts_with("mailto:?subject=Ovrelux%21%20Email"));

  ASSERT_TRUE(Tap("safeArea/Settings/Panel/Close"));
  EXPECT_FALSE(Active(kSettings));
  EXPECT_FALSE(RoundController::Instance->roundPaused);
}

// In a round: the round stands still while the panel shows; quitting ends it without
// a meltdown (the reactor stays standing) and the round-over panel says so.
TEST_F(SettingsPanelsTest, QuittingARoundFromItEndsTheRoundWithoutAMeltdown) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  Frames(10);
  int meltdowns = 0;
  auto counted = EventsController::ReactorDead.Subscribe([&meltdowns] { ++meltdowns; });
  ASSERT_TRUE(Tap("RoundView/Header/Settings"));
  ASSERT_TRUE(Active(kSettings));
  ASSERT_TRUE(Active(kButtons + "QuitRound"));
  const float played = RoundController::Instance->timePlayed;
  Frames(20);
  EXPECT_EQ(RoundController::Instance->timePlayed, played) << "paused";

  ASSERT_TRUE(Tap(kButtons + "QuitRound"));
  EXPECT_FALSE(RoundController::roundInProgress);
  EXPECT_FALSE(Active(kSettings));
  EXPECT_FALSE(RoundController::Instance->roundPaused);
  EXPECT_EQ(meltdowns, 0);
  auto* reactor =
      Platform::UI::Find("RoundView")->GetComponentInChildren<Round::ReactorPrefab>(true);
  ASSERT_NE(reactor, nullptr);
  EXPECT_TRUE(reactor->alive);
  ASSERT_TRUE(Active("safeArea/RoundOver"));
  EXPECT_EQ(Text("safeArea/RoundOver/Panel/Title"), "Reactor shut down");

  // The next round that melts down says so again.
  ASSERT_TRUE(Tap("safeArea/RoundOver/Panel/Retry"));
  EventsController::FireReactorDead();
  Frames(1);
  EXPECT_EQ(Text("safeArea/RoundOver/Panel/Title"), "Meltdown!");
}

// The back key: with nothing open it opens the settings panel (in a round, pausing
// it); it closes the top panel through its close button; a panel without one stays.
TEST_F(SettingsPanelsTest, TheBackKeyOpensTheSettingsOrClosesTheTopPanel) {
  LoadMainScene();
  Back();
  ASSERT_TRUE(Active(kSettings));
  EXPECT_FALSE(Active(kButtons + "QuitRound"));
  ASSERT_TRUE(Tap(kButtons + "FullReset"));
  ASSERT_TRUE(Active("safeArea/FullReset"));
  Back();
  EXPECT_FALSE(Active("safeArea/FullReset"));
  EXPECT_TRUE(Active(kSettings));
  Back();
  EXPECT_FALSE(Active(kSettings));

  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  Back();
  ASSERT_TRUE(Active(kSettings));
  EXPECT_TRUE(Active(kButtons + "QuitRound"));
  EXPECT_TRUE(RoundController::Instance->roundPaused);
  Back();
  EXPECT_FALSE(RoundController::Instance->roundPaused);
  EventsController::FireReactorDead();
  Frames(1);
  ASSERT_TRUE(Active("safeArea/RoundOver"));
  Back();
  EXPECT_TRUE(Active("safeArea/RoundOver")) << "it has no close button";
  EXPECT_FALSE(Active(kSettings));
}

// The back key acts on the panel drawn on top, whichever layer holds it: the consent
// panel above every pop-up, the pop-ups above the first-start volume panel. Over each
// stack of panels the game allows, one press closes the top panel and leaves the ones
// beneath as they were, until none is left and the next press opens the settings
// again; a top panel without a close button stays, and so does everything beneath it.
constexpr const char* kConsent = "ConsentCanvas/ConsentPanel";
constexpr const char* kVolume = "SetInitVolumeSpawnArea/SetInitVolume";

struct PanelStep {
  // Consent: as the start opens it for a player who finished it before (with a close
  // button), FirstConsent for one who never did (without); ConsentButton: the
  // settings' button opens it for one who finished it before.
  enum Kind { TapOn, Consent, FirstConsent, ConsentButton } kind;
  std::string path;   // TapOn: the widget tapped
  std::string panel;  // shown once the step ran; empty for a screen, not a panel
};

struct PanelStack {
  const char* name;
  bool firstStart;  // the first-start volume panel shows from the start
  std::vector<PanelStep> steps;
  bool topCloses;  // false: the top panel has no close button
};

std::ostream& operator<<(std::ostream& out, const PanelStack& stack) { return out << stack.name; }

class BackKeyStackTest : public SettingsPanelsTest,
                         public ::testing::WithParamInterface<PanelStack> {
 protected:
  static void OpenConsent(PanelStep::Kind kind) {
    auto model = std::make_shared<Core::ConsentModel>();
    model->ConsentFinished = kind != PanelStep::FirstConsent;
    SaveGameController::savedGame->Consent = model;
    if (kind == PanelStep::ConsentButton) {
      ASSERT_TRUE(Tap(kButtons + "Consent"));
      return;
    }
    ASSERT_NE(ConsentController::Instance, nullptr);
    ASSERT_NE(ConsentController::Instance->ShowConsent(), nullptr);
    Frames(1);
  }
};

TEST_P(BackKeyStackTest, ClosesOnlyThePanelDrawnOnTop) {
  const PanelStack& c = GetParam();
  SaveGameController::IsNewSave = c.firstStart;
  LoadMainScene();
  std::vector<std::string> stack;
  if (c.firstStart) {
    ASSERT_TRUE(Active(kVolume));
    stack.push_back(kVolume);
  }
  ASSERT_FALSE(Active(kConsent)) << "no consent asked at this start";
  for (const PanelStep& step : c.steps) {
    switch (step.kind) {
      case PanelStep::TapOn:
        ASSERT_TRUE(Tap(step.path)) << step.path;
        break;
      case PanelStep::Consent:
      case PanelStep::FirstConsent:
      case PanelStep::ConsentButton:
        ASSERT_NO_FATAL_FAILURE(OpenConsent(step.kind));
        break;
    }
    if (step.panel.empty()) continue;
    ASSERT_TRUE(Active(step.panel)) << step.panel;
    stack.push_back(step.panel);
  }
  const bool inRound = RoundController::roundInProgress;
  if (!c.topCloses) {
    Back();
    Back();
    for (const std::string& panel : stack) EXPECT_TRUE(Active(panel)) << panel << " stays";
    return;
  }
  while (!stack.empty()) {
    const std::string top = stack.back();
    stack.pop_back();
    Back();
    EXPECT_FALSE(Active(top)) << top << " closes";
    for (const std::string& panel : stack) EXPECT_TRUE(Active(panel)) << panel << " stays";
    if (inRound) {
      EXPECT_EQ(RoundController::Instance->roundPaused, !stack.empty())
          << "the round stands still while its settings show";
    }
  }
  Back();
  EXPECT_TRUE(Active(kSettings)) << "with nothing open the back key opens the settings";
  EXPECT_EQ(Active(kButtons + "QuitRound"), inRound);
  EXPECT_FALSE(Active(kConsent));
}

const std::string kLogin = "safeArea/LoginToAccount";
const PanelStep kMenuSettings{PanelStep::TapOn, "MainMenu/Header/Settings", kSettings};
const PanelStep kConsentPanel{PanelStep::Consent, "", kConsent};
const PanelStep kLoginPanel{PanelStep::TapOn, kButtons + "Login", kLogin};
const PanelStep kRods{PanelStep::TapOn, "MainMenu/Header/Rods", "safeArea/Rods"};

INSTANTIATE_TEST_SUITE_P(
    Stacks, BackKeyStackTest,
    ::testing::Values(
        PanelStack{"ConsentOverSettings",
                   false,
                   {kMenuSettings, {PanelStep::ConsentButton, "", kConsent}},
                   true},
        PanelStack{"ConsentOverSettingsInARound",
                   false,
                   {{PanelStep::TapOn, "MainMenu/Pages/Landing/StartButton", ""},
                    {PanelStep::TapOn, "RoundView/Header/Settings", kSettings},
                    kConsentPanel},
                   true},
        PanelStack{"FirstConsentWithoutCloseOverSettings",
                   false,
                   {kMenuSettings, {PanelStep::FirstConsent, "", kConsent}},
                   false},
        PanelStack{"FirstConsentWithoutCloseOverFirstStartVolume",
                   true,
                   {{PanelStep::FirstConsent, "", kConsent}},
                   false},
        PanelStack{"ConsentOverFirstStartVolume", true, {kConsentPanel}, true},
        PanelStack{"ConsentOverLoginOverSettings",
                   false,
                   {kMenuSettings, kLoginPanel, kConsentPanel},
                   true},
        PanelStack{"CreateAccountOverLoginOverSettings",
                   false,
                   {kMenuSettings,
                    kLoginPanel,
                    {PanelStep::TapOn, kLogin + "/Panel/CreateAccount", "safeArea/CreateAccount"}},
                   true},
        PanelStack{
            "RecoveryOverLoginOverSettings",
            false,
            {kMenuSettings,
             kLoginPanel,
             {PanelStep::TapOn, kLogin + "/Panel/ForgotPassword", "safeArea/SendRecoveryEmail"}},
            true},
        PanelStack{
            "FullResetOverSettings",
            false,
            {kMenuSettings, {PanelStep::TapOn, kButtons + "FullReset", "safeArea/FullReset"}},
            true},
        PanelStack{"RodsHelpOverRods",
                   false,
                   {kRods, {PanelStep::TapOn, "safeArea/Rods/Panel/Help", "safeArea/RodsHelp"}},
                   true},
        PanelStack{
            "RodsSellQuestionWithoutCloseOverRods",
            false,
            {kRods, {PanelStep::TapOn, "safeArea/Rods/Panel/Sell", "safeArea/RodsSellConfirm"}},
            false}),
    [](const ::testing::TestParamInfo<PanelStack>& info) { return std::string(info.param.name); });

// On a desktop where no program opens links, a tap on the community link or the
// support mail says so in a toast with the address, so that the player can use it
// by hand; the panel stays as it was.
TEST_F(SettingsPanelsTest, ALinkNoProgramCouldOpenIsShownWithItsAddress) {
  Platform::Settings::Set("communityInviteLink", std::string("https://chat.ovrelux.example/j"));
  Platform::Settings::Set("supportEmailAddress", std::string("help@ovrelux.example"));
  Platform::Links::SetOpenerProgram("ovrelux-no-such-opener");
  LoadMainScene();
  const auto toasts = [] {
    std::vector<std::string> texts;
    for (auto* toast : Platform::UI::Find("safeArea")
                           ->GetComponentsInChildren<Core::InGameNotificationPrefab>()) {
      texts.push_back(toast->displayText->text());
    }
    return texts;
  };
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(toasts().empty());
  ASSERT_TRUE(Tap(kButtons + "Community"));
  EXPECT_EQ(toasts(), std::vector<std::string>{"No program could open the link. Its address: "
                                               "https://chat.ovrelux.example/j"});
  ASSERT_TRUE(Tap(kButtons + "Support"));
  EXPECT_EQ(toasts().size(), 2u);
  EXPECT_EQ(toasts().back(), "No mail program could open the mail. Write to help@ovrelux.example");
  EXPECT_TRUE(Active(kSettings));
  EXPECT_EQ(Platform::Links::Opened().size(), 2u);
}

// The log-in button shows while the account has no e-mail and hides on AccountCreated;
// the consent and leaderboard buttons show once something opens their panels.
TEST_F(SettingsPanelsTest, ItsButtonsFollowTheAccountAndTheRegisteredPanels) {
  int consents = 0;
  int boards = 0;
  LoadMainScene();
  // In place of the scene's own openers, so that only the taps are counted.
  TestSupport::SetPort(&Progression::Ports::openConsentPanel,
                       [&consents] { return ++consents > 0; });
  TestSupport::SetPort(&Core::Ports::openLeaderboards, [&boards]() -> Platform::GameObject* {
    ++boards;
    return nullptr;
  });
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Active(kButtons + "Login"));
  SettingsEvents::FireAccountCreated();
  EXPECT_FALSE(Active(kButtons + "Login"));
  ASSERT_TRUE(Tap(kButtons + "Consent"));
  ASSERT_TRUE(Tap(kButtons + "Leaderboards"));
  EXPECT_EQ(consents, 1);
  EXPECT_EQ(boards, 1);

  ASSERT_TRUE(Tap("safeArea/Settings/Panel/Close"));

  // Opened with the account flag set, the log-in panel closes at once.
  PlayFabLogin::AccountCreated = false;
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "Login"));
  ASSERT_TRUE(Active("safeArea/LoginToAccount"));
  ASSERT_TRUE(Tap("safeArea/LoginToAccount/Panel/Close"));
  PlayFabLogin::AccountCreated = true;
  Get<Platform::Button>(kButtons + "Login")->Press();
  Frames(1);
  EXPECT_FALSE(Active("safeArea/LoginToAccount"));
  EXPECT_FALSE(Active(kButtons + "Login"));
}

// The account panels check the fields as the player types and again on submit,
// sharing one warning line; invalid input sends nothing. Signed out, a submit fails at
// once and says so. The password field is masked and empty after the panel hid.
TEST_F(SettingsPanelsTest, TheAccountPanelsCheckTheirFieldsAndForgetThePassword) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "Login"));
  const std::string login = "safeArea/LoginToAccount/Panel/";
  auto* email = Get<Platform::TextInput>(login + "Email");
  auto* password = Get<Platform::TextInput>(login + "Password");
  ASSERT_NE(email, nullptr);
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(Text(login + "Warning"), "");
  email->SetText("ab");
  EXPECT_EQ(Text(login + "Warning"), "Email must be at least 3 characters");
  password->SetText("secret-7");
  EXPECT_EQ(Text(login + "Warning"), "") << "the valid password empties the shared line";
  EXPECT_EQ(Text(login + "Password/Text"), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
  ASSERT_TRUE(Tap(login + "Login"));
  EXPECT_EQ(Text(login + "Warning"), "Email must be at least 3 characters")
      << "submit checks the e-mail first";
  email->SetText("   ");
  ASSERT_TRUE(Tap(login + "Login"));
  EXPECT_EQ(Text(login + "Warning"), "Email cannot be emtpy");
  email->SetText("player@example.com");
  password->SetText("12345");
  ASSERT_TRUE(Tap(login + "Login"));
  EXPECT_EQ(Text(login + "Warning"), "Password must be at least 6 characters");
  password->SetText("123456");
  ASSERT_TRUE(Tap(login + "Login"));
  EXPECT_EQ(Text(login + "Warning"), "Login Failed") << "not signed in";
  EXPECT_TRUE(Active(login)) << "the panel stays";

  // The create-account and recovery panels open above it.
  ASSERT_TRUE(Tap(login + "CreateAccount"));
  const std::string create = "safeArea/CreateAccount/Panel/";
  Get<Platform::TextInput>(create + "Email")->SetText("player@example.com");
  Get<Platform::TextInput>(create + "Password")->SetText("      ");
  EXPECT_EQ(Text(create + "Warning"), "Password cannot be empty");
  Get<Platform::TextInput>(create + "Password")->SetText("123456");
  ASSERT_TRUE(Tap(create + "Create"));
  EXPECT_EQ(Text(create + "Warning"), "Failed to create account");
  ASSERT_TRUE(Tap(create + "Close"));
  ASSERT_TRUE(Tap(login + "ForgotPassword"));
  const std::string recovery = "safeArea/SendRecoveryEmail/Panel/";
  ASSERT_TRUE(Tap(recovery + "Send"));
  EXPECT_EQ(Text(recovery + "Warning"), "Email cannot be emtpy");
  Get<Platform::TextInput>(recovery + "Email")->SetText("player@example.com");
  ASSERT_TRUE(Tap(recovery + "Send"));
  EXPECT_EQ(Text(recovery + "Warning"), "Failed to send recovery email");
  ASSERT_TRUE(Tap(recovery + "Close"));
  EXPECT_TRUE(Active(login));

  ASSERT_TRUE(Tap(login + "Close"));
  EXPECT_TRUE(password->text().empty());
  ASSERT_TRUE(Tap(kButtons + "Login"));
  EXPECT_EQ(Get<Platform::TextInput>(login + "Password"), password) << "the pooled panel";
  EXPECT_TRUE(password->text().empty());
  EXPECT_EQ(email->text(), "player@example.com");
}

// Not signed in: the cloud copy cannot be fetched, so only keeping the local save
// works; the full reset backs nothing up, resets nothing and says so.
TEST_F(SettingsPanelsTest, SignedOutTheCloudChoiceAndTheFullResetChangeNothing) {
  SaveGameController::savedGame->TotalTimePlayed = 3725;
  SaveGameController::savedGame->Gems = 555;
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Header/Settings"));
  ASSERT_TRUE(Tap(kButtons + "CloudSave"));
  const std::string choice = "safeArea/LoadCloudSave/Panel/";
  EXPECT_EQ(Text(choice + "LocalTime"), "1h:2m:5s");
  EXPECT_EQ(Text(choice + "CloudTime"), "");
  EXPECT_FALSE(Interactable(choice + "LoadCloud"));
  EXPECT_EQ(Text(choice + "Status"), "The cloud copy could not be fetched: not signed in.");
  ASSERT_TRUE(Tap(choice + "LoadLocal"));
  EXPECT_FALSE(Active("safeArea/LoadCloudSave"));

  ASSERT_TRUE(Tap(kButtons + "FullReset"));
  ASSERT_TRUE(Tap("safeArea/FullReset/Panel/Reset"));
  EXPECT_TRUE(Active("safeArea/FullReset"));
  EXPECT_EQ(Text("safeArea/FullReset/Panel/Result"),
            "The backup could not be made, so nothing was reset. Sign in and try again.");
  EXPECT_EQ(SaveGameController::savedGame->Gems, 555);
  ASSERT_TRUE(Tap("safeArea/FullReset/Panel/Cancel"));
  EXPECT_FALSE(Active("safeArea/FullReset"));
}

}  // namespace
}  // namespace GameTests
