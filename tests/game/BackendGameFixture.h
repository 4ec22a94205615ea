#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "app/BackendWiring.h"
#include "app/MainGameScene.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/loading/StartUpScenes.h"
#include "core/models/PlayerDailyReward.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UI.h"
#include "progression/menu/MainMenuBuilder.h"
#include "round/RoundContent.h"
#include "support/BackendProcess.h"
#include "support/PartWiring.h"
#include "support/RecordingTransport.h"
#include "support/RequestDescription.h"
#include "support/TemporaryFolder.h"

namespace GameTests {

using Backend::PlayFabLogin;
using Core::JsonSerializationFunctions;
using Core::SaveFileModel;
using Core::SaveGameController;

// The whole game in-process, headless, started the way the program starts it (start
// scene, backend connect, main scene), against the real local backend on loopback.
// Each StartGame is a new run of the program: the statics are reset, the data folder
// and the server stay. Every request a run sends is checked against the REST
// description when the test ends.
class BackendGameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    if (TestSupport::BackendProcess::Binary().empty()) {
      GTEST_SKIP() << "ovrelux-backend was not built (and $OVRELUX_BACKEND_BINARY names no file)";
    }
    ASSERT_TRUE(server.Start()) << server.LogText();
  }

  void TearDown() override {
    EndRun();
    const TestSupport::RequestDescription description;
    for (const auto& [base, request] : sent) {
      for (const auto& problem : description.Check(request, base)) ADD_FAILURE() << problem;
    }
  }

  // A new run of the game in `data`, speaking to `url` (the server by default).
  void StartGame(const std::filesystem::path& data, std::string url = {}) {
    EndRun();
    Platform::StaticRegistry::ResetAll();
    Platform::Input::SetWindowSize(216, 384);
    Platform::Settings::LoadFromText("{}");
    Platform::Settings::Set("savePassword", std::string(66, 'k'));
    Platform::Settings::Set("saveKdfIterations", 1000);
    Platform::DataFolder::Set(data);
    Platform::HttpLimits limits;
    limits.connectTimeout = std::chrono::milliseconds(2000);
    limits.requestTimeout = requestTimeout;
    transport = std::make_shared<TestSupport::RecordingTransport>(
        std::make_shared<Platform::CurlHttpTransport>(limits));
    base = url.empty() ? server.Url() : url;
    TestSupport::WirePart([this](App::GameWiring& wiring) {
      App::WireBackend(wiring, transport, {base, "OVRLX"});
      App::MainGameScene::Wire(wiring);
    });
    Core::StartUpScenes::Register();
    App::MainGameScene::Register(Round::RoundContent::Load(), Progression::LoadMainMenuContent());
    Platform::SceneManager::LoadScene(Core::StartUpScenes::startScene);
    ASSERT_TRUE(FramesUntil([] {
      return Platform::SceneManager::GetActiveScene().name() == "MainGameScene";
    })) << "the main scene did not open";
    ASSERT_TRUE(Settle()) << "the start-up requests did not end";
    if (dismissStartPanels) DismissStartPanels();
  }

  // A new save opens the first-start volume panel and, once the backend's time is
  // known, the calendar of daily rewards; both are modal. Tests about other screens
  // close the one, and put the other away unclaimed until another day.
  static void DismissStartPanels() {
    if (auto* calendar = Platform::GameObject::FindWithPath("safeArea/DailyReward")) {
      calendar->SetActive(false);
    }
    if (Platform::UI::Click("SetInitVolumeSpawnArea/SetInitVolume/Panel/Close")) {
      Platform::Engine::RunFrame(kFrame);
    }
    if (SaveGameController::savedGame) {
      SaveGameController::savedGame->PlayerDailyReward->NextCheckTime =
          std::numeric_limits<std::int64_t>::max();
    }
  }
  bool dismissStartPanels = true;

  // Ends the run as the program does: quitting saves, the upload gets its grace.
  void EndRun() {
    if (!transport) return;
    Platform::Application::NotifyQuit();
    App::ShutdownBackend();
    Platform::Engine::Shutdown();
    for (const auto& request : transport->Requests()) sent.emplace_back(base, request);
    transport.reset();
  }

  // Runs frames until no request is under way and no answer waits, over two frames
  // in a row; false when that does not happen within `seconds` of wall time.
  bool Settle(double seconds = 30) {
    int quiet = 0;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
      Platform::Engine::RunFrame(kFrame);
      const bool idle = transport->Unanswered() == 0 && Platform::MainThreadQueue::Count() == 0;
      quiet = idle ? quiet + 1 : 0;
      if (quiet >= 2) return true;
      if (!idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Runs frames until `done`, false after `seconds` of wall time.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Platform::Engine::RunFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Waits for a pending result, running frames.
  template <class T>
  Platform::Pending<T> Await(Platform::Pending<T> pending) {
    EXPECT_TRUE(FramesUntil([&pending] { return pending.done(); })) << "no answer";
    return pending;
  }

  static std::string LiveRecordJson() {
    return JsonSerializationFunctions::Serialize(*SaveGameController::savedGame);
  }

  // The record in the local save file, read as the next run reads it.
  static std::string LocalFileJson() {
    const auto live = SaveGameController::savedGame;
    SaveGameController::LoadLocalGame();
    const std::string text = LiveRecordJson();
    SaveGameController::savedGame = live;
    return text;
  }

  std::string CloudSave() const {
    const auto data = server.UserData(*PlayFabLogin::playfabId);
    const auto found = data.find("Cloud Save");
    return found == data.end() ? std::string() : found->second;
  }

  // Generous: under the sanitizers on a busy machine one request (an e-mail sign-in
  // hashes its password) can take seconds. The waits above outlast it.
  std::chrono::milliseconds requestTimeout{15000};
  TestSupport::BackendProcess server;
  TestSupport::TemporaryFolder dataA;
  TestSupport::TemporaryFolder dataB;
  std::shared_ptr<TestSupport::RecordingTransport> transport;
  std::string base;
  std::vector<std::pair<std::string, Platform::HttpRequest>> sent;
};

}  // namespace GameTests
