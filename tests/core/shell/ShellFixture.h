#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/loading/SceneController.h"
#include "core/save/ICloudSaveService.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "core/shell/MainGameScene.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/SaveStoreSettings.h"
#include "support/TemporaryFolder.h"

namespace ShellTests {

using Assets::QuorvaneStudioBoilerPlate::Controllers::GameController;
using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

// Counts the saves: every save starts one cloud upload.
class CountingCloud : public Assets::QuorvaneStudioBoilerPlate::Controllers::ICloudSaveService {
 public:
  int uploads = 0;
  bool IsSignedIn() const override { return true; }
  void SaveFileToCloudNoWait(const std::string&) override { ++uploads; }
  void SaveDeletedSaveBackup(
      const std::string&,
      std::function<void(Assets::QuorvaneStudioBoilerPlate::Controllers::CloudBackupResult)> done)
      override {
    done({true, {}});
  }
};

// A live save record (not new), a save store in a temporary folder and the main
// scene registered; LoadMainScene builds it with its shell.
class ShellTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    // A small window: every frame is drawn offscreen, and these tests look at no pixel.
    Platform::Input::SetWindowSize(108, 192);
    Platform::Settings::LoadFromText("{}");
    Platform::Storage::SaveStoreSettings store;
    store.folder = folder.Path();
    store.fileName = "QuorvaneStandardSaveFile.qv";
    store.password = std::string(66, 'k');
    store.iterations = 1;
    SaveGameController::Setup(store);
    SaveGameController::SetCloudSaveService(cloud);
    SaveGameController::savedGame =
        std::make_shared<Assets::QuorvaneStudioBoilerPlate::Controllers::Models::SaveFileModel>();
    SaveGameController::IsNewSave = false;
    Assets::QuorvaneStudioBoilerPlate::Controllers::MainGameScene::Register();
  }

  GameController* LoadMainScene() {
    Platform::SceneManager::LoadScene(
        Assets::QuorvaneStudioBoilerPlate::Controllers::SceneController::mainGameScene);
    return GameController::Instance;
  }

  int Saves() const { return cloud->uploads; }
  static void Frames(int count) { Platform::Engine::RunFrames(count, kFrame); }

  TestSupport::TemporaryFolder folder;
  std::shared_ptr<CountingCloud> cloud = std::make_shared<CountingCloud>();
};

}  // namespace ShellTests
