#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/MainGameScene.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/SaveStoreSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "round/RoundContent.h"
#include "support/TemporaryFolder.h"

namespace GameTests {

using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

// The game's main scene as the program builds it, over a live save record in a
// temporary folder, driven at 1/64 s frames. Widgets are found by name.
class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    // A fifth of the reference frame: every frame is drawn offscreen, cheaply.
    Platform::Input::SetWindowSize(216, 384);
    Platform::Settings::LoadFromText("{}");
    Platform::Storage::SaveStoreSettings store;
    store.folder = folder.Path();
    store.fileName = SaveGameController::saveFilePath;
    store.password = std::string(66, 'k');
    store.iterations = 1;
    SaveGameController::Setup(store);
    SaveGameController::savedGame =
        std::make_shared<Assets::QuorvaneStudioBoilerPlate::Controllers::Models::SaveFileModel>();
    SaveGameController::IsNewSave = false;
    RegisterMainScene();
  }

  // As the program does at start, with the content and settings of now.
  static void RegisterMainScene() {
    App::MainGameScene::Register(Round::RoundContent::Load(),
                                 Assets::Scripts::UI::MainMenu::LoadMainMenuContent());
  }

  static void LoadMainScene() {
    Platform::SceneManager::LoadScene(
        Assets::QuorvaneStudioBoilerPlate::Controllers::SceneController::mainGameScene);
    Frames(1);
  }

  static void Frames(int count) { Platform::Engine::RunFrames(count, kFrame); }

  // Taps the widget through the input queue and runs the frame that delivers it.
  static bool Tap(std::string_view path) {
    if (!Platform::UI::Click(path)) return false;
    Frames(1);
    return true;
  }

  static std::string Text(std::string_view path) {
    return Platform::UI::PlainText(path).value_or("<no label at " + std::string(path) + ">");
  }

  // The label's text with its tags (its own label, else the first in its children).
  static std::string RichText(std::string_view path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    auto* label = object ? object->GetComponentInChildren<Platform::Label>(true) : nullptr;
    return label ? label->text() : "<no label at " + std::string(path) + ">";
  }

  static bool Active(std::string_view path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }

  static bool Interactable(std::string_view path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    auto* button = object ? object->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr && button->interactable();
  }

  template <class T>
  static T* Get(std::string_view path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  TestSupport::TemporaryFolder folder;
};

}  // namespace GameTests
