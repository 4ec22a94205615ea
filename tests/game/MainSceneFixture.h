#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/MainGameScene.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "round/RoundContent.h"
#include "support/MainSceneBase.h"
#include "support/PartWiring.h"

namespace GameTests {

using Core::SaveGameController;

// The game's main scene as the program builds it, over a live save record in a
// temporary folder, driven at 1/64 s frames. Widgets are found by name.
class MainSceneTest : public TestSupport::MainSceneBase {
 protected:
  // A fifth of the reference frame.
  MainSceneTest() : MainSceneBase(216, 384) {}

  void SetUp() override {
    MainSceneBase::SetUp();
    RegisterMainScene();
  }

  // As the program does at start, with the content and settings of now (the round and
  // the screens wired in, the backend and the player services left to their stand-ins).
  static void RegisterMainScene() {
    TestSupport::WirePart([](App::GameWiring& wiring) { App::MainGameScene::Wire(wiring); });
    App::MainGameScene::Register(Round::RoundContent::Load(), Progression::LoadMainMenuContent());
  }

  static void LoadMainScene() {
    MainSceneBase::LoadMainScene();
    Frames(1);
  }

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
};

}  // namespace GameTests
