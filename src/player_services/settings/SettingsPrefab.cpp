/*
 * Runs the settings panel: volumes, player ID, support mail and the buttons that lead to the other
 * panels. Open() spawns it from the pool and then picks the in-round or the menu form. Every
 * showing subscribes its controls afresh and decides which buttons apply, and hiding it drops
 * those subscriptions. A running round is paused for as long as the panel is enabled. Whenever a
 * button appears or disappears, Relayout() must follow, because the parts below the grid and the
 * panel's height depend on the number of rows.
 */
#include "player_services/settings/SettingsPrefab.h"

#include <cstdio>

#include "backend/PlayFabLogin.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "core/text/CompositeFormat.h"
#include "core/ui/LeaderboardsOpener.h"
#include "core/ui/PopUpRoot.h"
#include "platform/DateTime.h"
#include "platform/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "player_services/settings/FullResetPrefab.h"
#include "player_services/settings/LoadCloudSavePrefab.h"
#include "player_services/settings/SettingsEvents.h"
#include "player_services/settings/SettingsLayout.h"
#include "player_services/settings/SettingsTextController.h"
#include "player_services/settings/account/LoginToAccountPrefab.h"
#include "progression/menu/ConsentPanelOpener.h"
#include "round/RoundController.h"

namespace PlayerServices {
namespace {

using Backend::PlayFabLogin;
using Core::GameController;
using Core::LeaderboardsOpener;
using Platform::GameObject;
using Progression::ConsentPanelOpener;
using Round::RoundController;
namespace Palette = Platform::Palette;

constexpr const char* kSubject = "Ovrelux! Email";
// The numbered places are filled in the order of the argument list in SupportEmailLink(), so the
// two must change together.
constexpr const char* kBodyFormat =
    "App Name: Ovrelux!, App Version: {0}, Playfab ID: {1} UTC Time: {2}, Device: {3}, "
    "Operating System: {4} \r\n \r\n *Please write your message here. If you are reporting a "
    "bug, please explain your issue as best you can.*";
constexpr const char* kNotLoggedIn = "Not logged in";
// Only the height at building time; Relayout() replaces it with one that fits the visible buttons.
constexpr float kPanelHeight = 1560;
// The player ID field above ends at 550, which leaves a gap of 50 before the grid.
constexpr float kGridTop = 600;
constexpr float kRowHeight = 120;
constexpr float kRowGap = 20;

void SetShown(Platform::Button* button, bool shown) {
  if (button != nullptr) button->gameObject()->SetActive(shown);
}

void BuildSettings(GameObject& root) {
  GameObject* panel = Window(root, "Settings", kPanelHeight);
  auto* settings = root.AddComponent<SettingsPrefab>();
  settings->soundSlider = VolumeRow(panel, "Sound", "Sound", 150);
  settings->musicSlider = VolumeRow(panel, "Music", "Music", 260);

  Platform::TextInput* id =
      Field(panel, "PlayerId", "Player ID (tap to copy)", "Not signed in", 380);
  id->readOnly = true;
  settings->playfabId = id;

  // Two columns of buttons; a hidden one leaves no gap.
  GameObject* buttons = Platform::Widgets::MakeNode(panel, "Buttons");
  // Room for four rows, enough for all eight buttons. Two cells of 390 and the gap of 20 make up
  // the inner width of 800.
  Core::TopLeft(buttons, kInnerLeft, kGridTop, kInnerWidth, 4 * kRowHeight + 3 * kRowGap);
  auto* grid = buttons->AddComponent<Platform::LayoutGroup>();
  grid->direction = Platform::LayoutGroup::Direction::Grid;
  grid->columns = 2;
  grid->cellSize = {390, kRowHeight};
  grid->spacing = kRowGap;
  // Relayout() does nothing unless both of these are set.
  settings->panel = panel;
  settings->buttonGrid = buttons;
  auto button = [buttons](const char* name, const char* caption, Platform::Color color) {
    return Platform::Widgets::MakeButton(buttons, name, caption, color, 42);
  };
  // The order of these calls is the order of the buttons in the grid.
  settings->loadCloudSaveButton = button("CloudSave", "Cloud save", Palette::DeepTeal);
  settings->loginButton = button("Login", "Sign in", Palette::Teal);
  settings->leaderBoardButton = button("Leaderboards", "Leaderboards", Palette::DarkViolet);
  settings->consentButton = button("Consent", "Privacy", Palette::Slate);
  settings->supportButton = button("Support", "Support mail", Palette::Slate);
  settings->discordButton = button("Community", "Community", Palette::Slate);
  settings->fullResetButton = button("FullReset", "Full reset", Palette::DarkRed);
  settings->quitRoundButton = button("QuitRound", "Quit round", Palette::Orange);

  settings->versionText = Line(panel, "Version", 1200, 60, 34);
  settings->closeButton = Action(panel, "Close", "Close", Palette::Teal, 260, 1290, 400, 130, 54);

  settings->loadCloudSavePrefab = LoadCloudSavePrefab::Template();
  settings->loginToAccountPrefab = PlayerServices::LoginToAccountPrefab::Template();
  settings->fullResetPrefab = FullResetPrefab::Template();
}

// Tells the player that no program could open the link, with its address (a toast:
// the panel may be gone by the time the desktop answers).
void ShowNoProgram(const std::string& format, const std::string& address) {
  auto* toasts = Core::InGameNotificationController::Instance;
  if (toasts == nullptr) return;
  toasts->ShowNotification(
      SettingsTextController::GetTextAndString(format, Platform::EscapeRichText(address)));
}

// Spawns a panel template under the pop-up root.
void Spawn(const Platform::Prefab& prefab) { Core::SpawnPopUp(prefab); }

}  // namespace

const Platform::Prefab& SettingsPrefab::Template() {
  static const Platform::Prefab prefab("Settings", &BuildSettings);
  return prefab;
}

// An empty template falls back to the panel's own. If the spawned object has no SettingsPrefab it
// goes back to the pool and the result is null, so no unusable panel stays on screen.
SettingsPrefab* SettingsPrefab::Open(const Platform::Prefab& panelTemplate, bool inRound) {
  GameObject* spawned = Core::SpawnPopUp(panelTemplate ? panelTemplate : Template());
  auto* panel = spawned != nullptr ? spawned->GetComponent<SettingsPrefab>() : nullptr;
  if (panel == nullptr) {
    if (spawned != nullptr) Platform::ObjectPool::Despawn(spawned);
    return nullptr;
  }
  // One of the two setups must run on each opening, since a panel reused from the pool may still
  // have the quit button as its last opening left it.
  if (inRound) {
    panel->SetupInRound();
  } else {
    panel->SetupOutSideRound();
  }
  return panel;
}

// The version does not change while the game runs, so it is set once here and not on each showing.
void SettingsPrefab::Awake() {
  if (versionText != nullptr) versionText->SetText(SettingsTextController::GetVersion());
}

void SettingsPrefab::OnEnable() {
  // Paired with UnpauseRound() in OnDisable(). It depends on a round instance existing, not on
  // which form Open() was asked for.
  if (auto* round = RoundController::Instance) round->PauseRound();
  // An account created or found by the account panels: the flag of the sign-in may
  // follow only once its write is answered, so the button goes at once.
  accountCreated_ = SettingsEvents::AccountCreated.Subscribe([this] {
    SetShown(loginButton, false);
    Relayout();
  });
  if (loadCloudSaveButton != nullptr) {
    loadCloudSaveClick_ = loadCloudSaveButton->onClick.Subscribe([this] { OpenLoadCloudSave(); });
  }
  if (loginButton != nullptr) {
    loginClick_ = loginButton->onClick.Subscribe([this] { OpenLoginToAccount(); });
  }
  if (closeButton != nullptr) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
  if (playfabId != nullptr) {
    playfabId->SetTextWithoutNotify(PlayFabLogin::playfabId.value_or(""));
    idSelect_ =
        playfabId->onSelect.Subscribe([this](const std::string& text) { CopyPlayfabID(text); });
  }
  if (supportButton != nullptr) {
    supportClick_ = supportButton->onClick.Subscribe([this] { SendSupportEmail(); });
  }
  if (discordButton != nullptr) {
    discordClick_ = discordButton->onClick.Subscribe([this] { OpenDiscordInvite(); });
  }
  if (fullResetButton != nullptr) {
    fullResetClick_ = fullResetButton->onClick.Subscribe([this] { OpenFullReset(); });
  }
  if (soundSlider != nullptr) {
    soundChange_ = soundSlider->onValueChanged.Subscribe([this](float v) { ChangeSoundVolume(v); });
  }
  if (musicSlider != nullptr) {
    musicChange_ = musicSlider->onValueChanged.Subscribe([this](float v) { ChangeMusicVolume(v); });
  }
  // The volumes are read only when a save is loaded; otherwise the sliders stay as they are. They
  // are set without notification, since the handlers above would send the values back to the shell
  // as changes.
  if (Core::SaveGameController::savedGame) {
    if (soundSlider != nullptr) {
      soundSlider->SetValueWithoutNotify(Core::SaveGameController::GetSoundVolume());
    }
    if (musicSlider != nullptr) {
      musicSlider->SetValueWithoutNotify(Core::SaveGameController::GetMusicVolume());
    }
  }
  if (leaderBoardButton != nullptr) {
    leaderBoardClick_ = leaderBoardButton->onClick.Subscribe([this] { OpenLeaderBoards(); });
    // The button is offered only when something has registered to open the leaderboards. This is
    // asked again on each showing, so a later registration is picked up.
    SetShown(leaderBoardButton, LeaderboardsOpener::HasOpener());
  }
  CheckAccountCreated();
  // The consent panel can be reopened only where the consent flow runs; it registers
  // its opener when consent is asked for here.
  if (consentButton != nullptr) {
    const bool required = ConsentPanelOpener::HasOpener();
    SetShown(consentButton, required);
    if (required) consentClick_ = consentButton->onClick.Subscribe([this] { ShowConsent(); });
  }
  // Runs after every visibility decision above, so the final count of buttons sets the layout.
  Relayout();
}

void SettingsPrefab::OnDisable() {
  accountCreated_.Reset();
  loadCloudSaveClick_.Reset();
  loginClick_.Reset();
  closeClick_.Reset();
  idSelect_.Reset();
  supportClick_.Reset();
  discordClick_.Reset();
  fullResetClick_.Reset();
  soundChange_.Reset();
  musicChange_.Reset();
  leaderBoardClick_.Reset();
  consentClick_.Reset();
  // This subscription is made in SetupInRound(), not in OnEnable(), but it ends with the showing
  // like the others.
  quitRoundClick_.Reset();
  // Reached on every way of hiding the panel, so no closing path has to resume the round itself.
  if (auto* round = RoundController::Instance) round->UnpauseRound();
}

void SettingsPrefab::SetupInRound() {
  if (quitRoundButton == nullptr) return;
  SetShown(quitRoundButton, true);
  quitRoundClick_ = quitRoundButton->onClick.Subscribe([this] { QuitRound(); });
  Relayout();
}

// Hides the quit button and also drops its click, so that a panel switched from the in-round form
// cannot end a round.
void SettingsPrefab::SetupOutSideRound() {
  quitRoundClick_.Reset();
  SetShown(quitRoundButton, false);
  Relayout();
}

// Reads the sign-in flag as it stands now. An account made while the panel is open is handled by
// the AccountCreated subscription instead.
void SettingsPrefab::CheckAccountCreated() {
  SetShown(loginButton, !PlayFabLogin::AccountCreated);
  Relayout();
}

// Moves the version line and the close button up under the last visible row and fits the panel's
// height. With five buttons shown there are 3 rows, 3 * 120 + 2 * 20 = 400 high; the version line
// goes to 600 + 400 + 40 = 1040, the close button to 1130, and the panel becomes 1320 high.
void SettingsPrefab::Relayout() {
  if (panel == nullptr || buttonGrid == nullptr) return;
  int shown = 0;
  for (std::size_t i = 0; i < buttonGrid->childCount(); ++i) {
    if (buttonGrid->child(i)->activeSelf()) ++shown;
  }
  // Rounds up, so a single button in the last row still counts as a row: 5 and 6 buttons both give
  // 3.
  const int rows = (shown + 1) / 2;
  // There is one gap fewer than there are rows. The check for no rows keeps the height from
  // becoming -20.
  const float gridHeight = rows > 0 ? rows * kRowHeight + (rows - 1) * kRowGap : 0;
  const float versionTop = kGridTop + gridHeight + 40;
  if (versionText != nullptr) {
    Platform::Widgets::RectOf(versionText->gameObject())->anchoredPosition.y = versionTop;
  }
  if (closeButton != nullptr) {
    Platform::Widgets::RectOf(closeButton->gameObject())->anchoredPosition.y = versionTop + 90;
  }
  // The terms after versionTop are the step to the close button, that button's height of 130 as
  // built, and a bottom margin of 60.
  Platform::Widgets::RectOf(panel)->sizeDelta.y = versionTop + 90 + 130 + 60;
}

void SettingsPrefab::QuitRound() {
  // The round is ended before the panel closes, because closing runs OnDisable(), which unpauses
  // the round.
  if (auto* round = RoundController::Instance) round->EndRound();
  Close();
}

void SettingsPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void SettingsPrefab::OpenLeaderBoards() { LeaderboardsOpener::Open(); }

void SettingsPrefab::OpenLoadCloudSave() { Spawn(loadCloudSavePrefab); }

void SettingsPrefab::OpenLoginToAccount() { Spawn(loginToAccountPrefab); }

void SettingsPrefab::OpenFullReset() { Spawn(fullResetPrefab); }

void SettingsPrefab::ShowConsent() { ConsentPanelOpener::Open(); }

void SettingsPrefab::OpenDiscordInvite() {
  const std::string link = CommunityInviteLink();
  // The callback holds its own copy of the link and no pointer to the panel, because the answer
  // may come after the panel has closed.
  Platform::Links::Open(link, Platform::LinkSchemes::Web,
                        [link] { ShowNoProgram(SettingsTextController::noLinkProgram, link); });
}

// Ignores the field's text and copies the ID held by the login, so what lands on the clipboard is
// the current ID even if the field was filled earlier. The toast appears only when the clipboard
// took the text.
void SettingsPrefab::CopyPlayfabID(const std::string&) {
  const std::string id = PlayFabLogin::playfabId.value_or("");
  if (id.empty() || !Platform::Clipboard::SetText(id)) return;
  if (auto* toasts = Core::InGameNotificationController::Instance) {
    toasts->ShowNotification("Player ID copied");
  }
}

void SettingsPrefab::ChangeSoundVolume(float volume) {
  if (auto* shell = GameController::Instance) shell->ChangeSoundVolume(volume);
}

void SettingsPrefab::ChangeMusicVolume(float volume) {
  if (auto* shell = GameController::Instance) shell->ChangeMusicVolume(volume);
}

// Collects the details at the moment of the tap, so the time and sign-in state in the mail are
// current. The link is a mailto one, hence the wider set of allowed schemes than for the community
// link.
void SettingsPrefab::SendSupportEmail() {
  SupportMail mail;
  mail.address = SupportEmailAddress();
  mail.appVersion = Platform::Device::AppVersion();
  mail.playfabId = PlayFabLogin::playfabId;
  mail.utcTime = UtcTimeText();
  mail.deviceModel = Platform::Device::DeviceModel();
  mail.operatingSystem = Platform::Device::OperatingSystem();
  Platform::Links::Open(
      SupportEmailLink(mail), Platform::LinkSchemes::WebAndMail,
      [address = mail.address] { ShowNoProgram(SettingsTextController::noMailProgram, address); });
}

// Percent-encodes each byte except ASCII letters, digits and "-._~". It works on bytes, not
// characters: a space becomes "%20", and a UTF-8 "é" (bytes C3 A9) becomes "%C3%A9".
std::string SettingsPrefab::EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The longest possible result, three characters for each byte, so the string never has to grow
  // in the loop.
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative, and the shift below would then give a
    // negative index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      // High half first, then low: "&" is 0x26 and gives "%26".
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// The subject and the filled-in body are escaped as whole texts, so an "&" or a line break in a
// device name cannot cut the link's query short. A missing player ID is written as "Not logged
// in".
std::string SettingsPrefab::SupportEmailLink(const SupportMail& mail) {
  std::string body;
  Core::CompositeFormat::AppendFormat(
      body, kBodyFormat,
      {mail.appVersion, mail.playfabId ? std::string_view(*mail.playfabId) : kNotLoggedIn,
       mail.utcTime, mail.deviceModel, mail.operatingSystem});
  return "mailto:" + EscapeUrl(mail.address) + "?subject=" + EscapeUrl(kSubject) +
         "&body=" + EscapeUrl(body);
}

std::string SettingsPrefab::UtcTimeText() {
  // "2026-12-26T07:11:31.0000000Z" -> "2026-12-26 07:11:31"
  std::string iso = Platform::DateTime::UtcNow().ToIsoString();
  // The date, the separator and the time to whole seconds take 10 + 1 + 8 = 19 characters. A
  // shorter text is returned unchanged, which also keeps the write to index 10 within the string.
  if (iso.size() < 19) return iso;
  iso[10] = ' ';
  return iso.substr(0, 19);
}

std::string SettingsPrefab::SupportEmailAddress() {
  return Platform::Settings::GetString("supportEmailAddress", "");
}

std::string SettingsPrefab::CommunityInviteLink() {
  return Platform::Settings::GetString("communityInviteLink", "");
}

}  // namespace PlayerServices
