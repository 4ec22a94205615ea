/*
 * Connects the settings panels to the rest of the main scene and answers the back key. Install()
 * hands the panel templates and their setup to the two headers and the shell, then creates the
 * object whose Update() polls the key. A held cloud upload is noticed both by event and by a check
 * in Start(), and both routes end in the same open-once call.
 */
#include "player_services/settings/SettingsController.h"

#include <string>

#include "backend/PlayFabCloudSave.h"
#include "core/shell/GameController.h"
#include "core/shell/ShellContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEventSystem.h"
#include "player_services/settings/LoadCloudSavePrefab.h"
#include "player_services/settings/SetInitVolumePrefab.h"
#include "player_services/settings/SettingsPrefab.h"
#include "progression/menu/HeaderPrefab.h"
#include "round/RoundController.h"
#include "round/ui/Header.h"

namespace PlayerServices {
namespace {

using Backend::PlayFabCloudSave;
using Core::GameController;
using Platform::GameObject;
using Round::RoundController;

// Finds the button by its node name, not its caption: the first-start volume panel's button reads
// "Play" but is named "Close". Returns null when the panel has none.
Platform::Button* CloseButtonOf(GameObject* panel) {
  for (Platform::Button* button : panel->GetComponentsInChildren<Platform::Button>()) {
    if (button->gameObject()->name == "Close") return button;
  }
  return nullptr;
}

}  // namespace

SettingsController* SettingsController::Install(Progression::HeaderPrefab* menuHeader,
                                                Round::Header* roundHeader) {
  // Either header may be null, in which case its wiring is skipped.
  if (menuHeader != nullptr) {
    menuHeader->settingsPrefab = SettingsPrefab::Template();
    menuHeader->setupSettingsOutsideRound = [](GameObject& panel) {
      if (auto* settings = panel.GetComponent<SettingsPrefab>()) settings->SetupOutSideRound();
    };
  }
  if (roundHeader != nullptr) {
    roundHeader->settingsPrefab = SettingsPrefab::Template();
    roundHeader->openSettings = [](const Platform::Prefab& prefab) {
      SettingsPrefab::Open(prefab, true);
    };
  }
  Core::ShellContent::SetInitVolumePanel(SetInitVolumePrefab::Template());
  return GameObject::Create("SettingsController")->AddComponent<SettingsController>();
}

void SettingsController::OpenSettings() {
  const bool inRound = RoundController::roundInProgress;
  SettingsPrefab::Open(SettingsPrefab::Template(), inRound);
}

bool SettingsController::Back() {
  if (GameController::Instance == nullptr) return false;
  // The panel drawn on top, whichever layer holds it (the pop-ups, the first-start
  // volume panel beneath them, the consent panel above them); toasts do not count.
  if (GameObject* top = Platform::UIEventSystem::TopModal()) {
    Platform::Button* close = CloseButtonOf(top);
    // Returns without falling through to OpenSettings(), so a panel that cannot be closed now does
    // not get the settings panel on top of it.
    if (close == nullptr || !close->interactable()) return false;
    // Pressing the button rather than despawning the panel runs the panel's own closing work, such
    // as keeping the chosen volumes.
    close->Press();
    return true;
  }
  OpenSettings();
  return true;
}

void SettingsController::OnEnable() {
  // The handler captures nothing, and OpenOnce() returns the panel already shown, so a repeated
  // event adds no second one.
  uploadHeld_ =
      PlayFabCloudSave::UploadHeldForChoice.Subscribe([] { LoadCloudSavePrefab::OpenOnce(); });
}

void SettingsController::Start() {
  // A choice still owed from an earlier run or scene.
  if (PlayFabCloudSave::IsUploadHeldForChoice()) LoadCloudSavePrefab::OpenOnce();
}

void SettingsController::Update() {
  if (Platform::Input::backPressed()) Back();
}

void SettingsController::OnDisable() { uploadHeld_.Reset(); }

}  // namespace PlayerServices
