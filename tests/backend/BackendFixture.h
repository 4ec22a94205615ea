#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "platform/Settings.h"
#include "platform/engine/Pending.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "support/FakeBackend.h"
#include "support/TemporaryFolder.h"

namespace BackendTests {

using Backend::PlayFabLogin;
using TestSupport::FakeBackend;

// The backend layer over the in-process fake backend, with its own data folder
// (device id, the cloud-or-local hold).
class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::DataFolder::Set(folder.Path());
    Platform::Settings::LoadFromText("{}");
    client = std::make_shared<Platform::BackendClient>(
        backend, Platform::BackendConfig{FakeBackend::kBase, "OVRLX"});
    Backend::PlayFabService::Set(client);
  }

  // Runs the main-thread queue and gives the completed result.
  template <class T>
  static Platform::Pending<T> Settle(Platform::Pending<T> pending) {
    FakeBackend::Pump();
    EXPECT_TRUE(pending.done()) << "still pending after the backend answered";
    return pending;
  }

  // The device sign-in, answered.
  void SignIn() { ASSERT_TRUE(Settle(PlayFabLogin::Login()).value()); }

  const FakeBackend::Account& Me() { return backend->AccountOf(*PlayFabLogin::playfabId); }

  TestSupport::TemporaryFolder folder;
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  std::shared_ptr<Platform::BackendClient> client;
};

}  // namespace BackendTests
