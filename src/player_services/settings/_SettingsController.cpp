/*
 * Connects the settings panel to the places that open it and turns a back press into closing or
 * opening a panel. Install puts templates and callbacks into the headers and creates the
 * component; after that Update polls the back key and hands it to Back, which works on the top
 * panel or falls through to OpenSettings. A subscription held from OnEnable to OnDisable opens the
 * cloud-or-local choice when an upload is held, and Start tests the same condition once for a hold
 * raised before the subscription existed.
 */
#include "player_services/settings/_SettingsController.h"

#include <string>

#include "backend/PlayfabCloudSave.h"
#include "core/shell/GameController.h"
#include "core/shell/ShellContent.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputBlocker.h"
#include "player_services/settings/LoadCloudSavePrefab.h"
#include "player_services/settings/SetInitVolumePrefab.h"
#include "player_services/settings/SettingsPrefab.h"
#include "progression/menu/_HeaderPrefab.h"
#include "round/_RoundController.h"
#include "round/ui/Header.h"

namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts {
namespace {

using ::Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration::PlayfabCloudSave;
using Assets::Scripts::Controllers::RoundControllers::_RoundController;
using Controllers::GameController;
using Platform::GameObject;

// The topmost shown modal panel under `root` (its last active child that blocks
// input); toasts do not count.
GameObject* TopPanel(GameObject* root) {
  if (root == nullptr) return nullptr;
  // With three children i takes 2, 1, 0: the test compares before the decrement, so the unsigned
  // index does not wrap inside the body. A panel already being destroyed is passed over, so a
  // quick second back press reaches the one beneath it.
  for (std::size_t i = root->childCount(); i-- > 0;) {
    GameObject* child = root->child(i);
    if (child->activeInHierarchy() && !child->isDestroying() &&
        child->GetComponent<Platform::InputBlocker>() != nullptr) {
      return child;
    }
  }
  return nullptr;
}

// The match is by object name, so a panel's close button must be called "Close" for the back key
// to find it.
Platform::Button* CloseButtonOf(GameObject* panel) {
  for (Platform::Button* button : panel->GetComponentsInChildren<Platform::Button>()) {
    if (button->gameObject()->name == "Close") return button;
  }
  return nullptr;
}

}  // namespace

_SettingsController* _SettingsController::Install(
    Assets::Scripts::UI::MainMenu::_HeaderPrefab* menuHeader,
    Assets::Scripts::UI::Header* roundHeader) {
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
  Controllers::ShellContent::SetInitVolumePanel(SetInitVolumePrefab::Template());
  return GameObject::Create("SettingsController")->AddComponent<_SettingsController>();
}

void _SettingsController::OpenSettings() {
  const bool inRound = _RoundController::roundInProgress;
  SettingsPrefab::Open(SettingsPrefab::Template(), inRound);
}

bool _SettingsController::Back() {
  GameController* shell = GameController::Instance;
  if (shell == nullptr) return false;
  GameObject* top = TopPanel(shell->safeArea);
  // The first-start volume panel has its own spawn area, which is searched when the safe area
  // shows no modal panel.
  if (top == nullptr) top = TopPanel(shell->setInitVolumeSpawnArea);
  if (top != nullptr) {
    Platform::Button* close = CloseButtonOf(top);
    // Returning here instead of falling through keeps the settings panel from opening over a modal
    // panel that cannot be closed yet.
    if (close == nullptr || !close->interactable()) return false;
    // Pressing the button, rather than despawning the panel, leaves the closing work to the
    // panel's own click handler.
    close->Press();
    return true;
  }
  OpenSettings();
  return true;
}

void _SettingsController::OnEnable() {
  uploadHeld_ =
      PlayfabCloudSave::UploadHeldForChoice.Subscribe([] { LoadCloudSavePrefab::OpenOnce(); });
}

void _SettingsController::Start() {
  // A choice still owed from an earlier run or scene.
  if (PlayfabCloudSave::IsUploadHeldForChoice()) LoadCloudSavePrefab::OpenOnce();
}

void _SettingsController::Update() {
  if (Platform::Input::backPressed()) Back();
}

void _SettingsController::OnDisable() { uploadHeld_.Reset(); }

}  // namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts
