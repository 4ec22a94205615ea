#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "core/loading/SceneController.h"
#include "core/shell/MainSceneShell.h"
#include "managers/ManagerBaseDataSO.h"
#include "managers/ManagerController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/BackendClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "player_services/PlayerServicesScene.h"
#include "progression/Ports.h"
#include "support/FakeBackend.h"
#include "support/MainSceneBase.h"
#include "support/Ports.h"

namespace PlayerServicesTests {

using Core::SaveGameController;

// The main scene with the shell, the card controller and the player services alone (a "Landing"
// page and a "RoundView" stand in for the menu's and the round's), over a live save record, with a
// data folder of its own (and no window, so links are recorded instead of opened). With SignIn(),
// the backend is the in-process fake with its settable clock.
class PlayerServicesTest : public TestSupport::MainSceneBase {
 protected:
  PlayerServicesTest() : MainSceneBase(216, 384) {}

  void SetUp() override {
    MainSceneBase::SetUp();
    Platform::DataFolder::Set(folder.Path());
    // The settings panel's way to the consent panel, as the app wires it.
    TestSupport::SetPort(&Progression::Ports::openConsentPanel, &PlayerServices::OpenConsentPanel);
    Platform::SceneManager::RegisterScene(
        Core::SceneController::mainGameScene, [](Platform::Scene&) {
          Platform::GameObject* canvas = Platform::Widgets::MakeRoot("MainCanvas")->gameObject();
          Platform::GameObject* landing = Platform::Widgets::MakeNode(canvas, "Landing");
          Platform::GameObject* round = Platform::Widgets::MakeNode(canvas, "RoundView");
          Platform::GameObject::Create("ManagerController")
              ->AddComponent<Managers::ManagerController>()
              ->managerBaseDataSO = Managers::ManagerBaseDataSO::Load();
          auto* shell = Core::MainSceneShell::BuildShell(canvas);
          PlayerServices::BuildPlayerServices(canvas, landing, round, shell);
        });
  }

  // Signs in to the fake backend, whose clock then answers GetTime.
  void SignIn() {
    Backend::PlayFabService::Set(std::make_shared<Platform::BackendClient>(
        backend, Platform::BackendConfig{TestSupport::FakeBackend::kBase, "OVRLX"}));
    auto login = Backend::PlayFabLogin::Login();
    TestSupport::FakeBackend::Pump();
    ASSERT_TRUE(login.done() && login.succeeded() && login.value());
  }

  // Runs frames until `done`, at most `seconds` of wall time (answers of loopback
  // servers arrive between frames); false when it did not happen.
  static bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  static bool Active(std::string_view path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }

  static bool Tap(std::string_view path) {
    if (!Platform::UI::Click(path)) return false;
    Frames(1);
    return true;
  }

  std::shared_ptr<TestSupport::FakeBackend> backend = std::make_shared<TestSupport::FakeBackend>();
};

}  // namespace PlayerServicesTests
