#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Ports.h"
#include "core/save/ICloudSaveService.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "core/shell/MainSceneShell.h"
#include "support/MainSceneBase.h"
#include "support/Ports.h"

namespace ShellTests {

using Core::GameController;
using Core::SaveGameController;

// Counts the saves: every save starts one cloud upload.
class CountingCloud : public Core::ICloudSaveService {
 public:
  int uploads = 0;
  bool IsSignedIn() const override { return true; }
  void SaveFileToCloudNoWait(const std::string&) override { ++uploads; }
  void SaveDeletedSaveBackup(const std::string&,
                             std::function<void(Core::CloudBackupResult)> done) override {
    done({true, {}});
  }
};

// The main scene with the shell alone, over a live save record; LoadMainScene
// builds it and gives its shell. Every save is counted (Saves).
class ShellTest : public TestSupport::MainSceneBase {
 protected:
  ShellTest() : MainSceneBase(108, 192) {}

  void SetUp() override {
    MainSceneBase::SetUp();
    TestSupport::SetPort(&Core::Ports::cloudSave, cloud);
    Core::MainSceneShell::Register();
  }

  GameController* LoadMainScene() {
    MainSceneBase::LoadMainScene();
    return GameController::Instance;
  }

  int Saves() const { return cloud->uploads; }

  std::shared_ptr<CountingCloud> cloud = std::make_shared<CountingCloud>();
};

}  // namespace ShellTests
