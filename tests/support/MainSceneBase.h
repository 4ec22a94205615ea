#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/loading/SceneController.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveStoreSettings.h"
#include "support/TemporaryFolder.h"

namespace TestSupport {

// What every test of the main scene starts from: settings from an empty text, a
// small window (drawn offscreen), a save store in a temporary folder and a live save
// record that is not a first start. The subclass registers the main scene it tests
// (the shell alone, or the whole game), and the frames run at 1/64 s.
class MainSceneBase : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  MainSceneBase(int windowWidth, int windowHeight)
      : windowWidth_(windowWidth), windowHeight_(windowHeight) {}

  void SetUp() override {
    using Core::SaveGameController;
    Platform::Input::SetWindowSize(windowWidth_, windowHeight_);
    Platform::Settings::LoadFromText("{}");
    Platform::Storage::SaveStoreSettings store;
    store.folder = folder.Path();
    store.fileName = SaveGameController::saveFilePath;
    store.password = std::string(66, 'k');
    store.iterations = 1;
    SaveGameController::Setup(store);
    Platform::DataFolder::Set(folder.Path());  // preferences and device id stay in the test
    SaveGameController::savedGame = std::make_shared<Core::SaveFileModel>();
    SaveGameController::IsNewSave = false;
  }

  static void LoadMainScene() {
    Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
  }

  static void Frames(int count) { Platform::Engine::RunFrames(count, kFrame); }

  TemporaryFolder folder;

 private:
  int windowWidth_;
  int windowHeight_;
};

}  // namespace TestSupport
