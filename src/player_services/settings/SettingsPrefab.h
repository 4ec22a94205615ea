#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
class Slider;
class TextInput;
}  // namespace Platform

namespace PlayerServices {

// The settings panel, the game's pause menu, opened from the main menu's header and
// from the round's header (and by the back key). While it is shown the round
// controller's pause flag is set, also in the main menu where no round runs; hiding
// the panel clears it. It holds the volume sliders (which change nothing when the
// panel opens), the player id (tapping it copies the id), the version, and the
// buttons that open the cloud-or-local choice, the log-in panel, the leaderboards,
// the consent panel and the full reset, write the support mail, open the community
// link and, in a round only, quit the round.
//
// Template() builds "Settings":
//   Settings/Panel/{Title, Sound/Slider, Music/Slider, PlayerIdCaption, PlayerId,
//     Buttons/{CloudSave, Login, Leaderboards, Consent, Support, Community, FullReset,
//     QuitRound}, Version, Close}
// The consent and leaderboard buttons are hidden while nothing opens their panels.
class SettingsPrefab : public Platform::Behaviour {
 public:
  Platform::TextInput* playfabId = nullptr;
  Platform::Label* versionText = nullptr;
  Platform::Button* loadCloudSaveButton = nullptr;
  Platform::Button* loginButton = nullptr;
  Platform::Button* supportButton = nullptr;
  Platform::Button* discordButton = nullptr;
  Platform::Button* fullResetButton = nullptr;
  Platform::Button* consentButton = nullptr;
  Platform::Button* leaderBoardButton = nullptr;
  Platform::Button* quitRoundButton = nullptr;
  Platform::Button* closeButton = nullptr;
  Platform::Slider* soundSlider = nullptr;
  Platform::Slider* musicSlider = nullptr;
  Platform::Prefab loadCloudSavePrefab;
  Platform::Prefab loginToAccountPrefab;
  Platform::Prefab fullResetPrefab;
  // The panel and its grid of buttons: the panel takes the height its shown buttons
  // need.
  Platform::GameObject* panel = nullptr;
  Platform::GameObject* buttonGrid = nullptr;

  static const Platform::Prefab& Template();
  // Spawns the panel from `panelTemplate` (Template() when empty) under the pop-up
  // root and sets it up for a round or for the menu; null when nothing was spawned.
  static SettingsPrefab* Open(const Platform::Prefab& panelTemplate, bool inRound);

  // Shows the quit-round button and wires it.
  void SetupInRound();
  // Hides the quit-round button.
  void SetupOutSideRound();
  // The log-in button is shown exactly while the account has no e-mail.
  void CheckAccountCreated();
  // Ends the running round (the round-over panel says it was shut down), then
  // closes the panel.
  void QuitRound();
  void Close();

  void OpenLeaderBoards();
  void OpenLoadCloudSave();
  void OpenLoginToAccount();
  void OpenFullReset();
  void ShowConsent();
  void OpenDiscordInvite();
  // Puts the player id on the clipboard; the field's text is not used.
  void CopyPlayfabID(const std::string& ignored);
  void ChangeSoundVolume(float volume);
  void ChangeMusicVolume(float volume);
  void SendSupportEmail();

  // What the support mail reports.
  struct SupportMail {
    std::string address;
    std::string appVersion;
    std::optional<std::string> playfabId;  // null: "Not logged in"
    std::string utcTime;
    std::string deviceModel;
    std::string operatingSystem;
  };
  // "mailto:" + the address + "?subject=" + the subject + "&body=" + the body, each
  // escaped with EscapeUrl.
  static std::string SupportEmailLink(const SupportMail& mail);
  // UTF-8 percent-encoding of everything but letters, digits and "-._~", so that a
  // space is "%20" (never "+") and "&", "?", "#", "=" and line breaks stay inside
  // their field.
  static std::string EscapeUrl(std::string_view text);
  // The current UTC time as the mail shows it: "yyyy-MM-dd HH:mm:ss".
  static std::string UtcTimeText();

  // The build's settings "supportEmailAddress" and "communityInviteLink".
  static std::string SupportEmailAddress();
  static std::string CommunityInviteLink();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Fits the panel to the buttons shown: the version and the close button follow
  // the last row.
  void Relayout();
  Platform::Subscription accountCreated_;
  Platform::Subscription loadCloudSaveClick_;
  Platform::Subscription loginClick_;
  Platform::Subscription closeClick_;
  Platform::Subscription idSelect_;
  Platform::Subscription supportClick_;
  Platform::Subscription discordClick_;
  Platform::Subscription fullResetClick_;
  Platform::Subscription soundChange_;
  Platform::Subscription musicChange_;
  Platform::Subscription leaderBoardClick_;
  Platform::Subscription consentClick_;
  Platform::Subscription quitRoundClick_;
};

}  // namespace PlayerServices
