#include "app/BackendWiring.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "backend/PlayFabCloudSaveService.h"
#include "backend/PlayFabIntegrationController.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabService.h"
#include "backend/leaderboards/LeaderBoardServices.h"
#include "core/loading/StartUpHooks.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/services/CurlHttpTransport.h"

namespace App {
namespace {

using Core::SaveGameController;
using Core::StartUpHooks;

constexpr std::chrono::seconds kExitGrace{5};

std::string FromEnvironmentOr(const char* variable, std::string_view setting,
                              std::string_view fallback) {
  if (const char* value = std::getenv(variable); value && *value) return value;
  return Platform::Settings::GetString(setting, fallback);
}

}  // namespace

Platform::BackendConfig ReadBackendConfig() {
  Platform::BackendConfig config;
  config.baseUrl = FromEnvironmentOr("OVRELUX_BACKEND_URL", "backendUrl", "");
  config.titleId = FromEnvironmentOr("OVRELUX_BACKEND_TITLE_ID", "backendTitleId",
                                     Platform::BackendClient::kDefaultTitleId);
  if (!Platform::BackendClient::IsValidTitleId(config.titleId)) {
    throw Platform::SettingsError(
        "settings: the backend title id (\"backendTitleId\" or $OVRELUX_BACKEND_TITLE_ID) must be "
        "letters and digits only");
  }
  if (!config.baseUrl.empty()) {
    if (const std::string refused = Platform::HttpUrlPolicy::Check(config.baseUrl);
        !refused.empty()) {
      throw Platform::SettingsError(
          "settings: the backend URL (\"backendUrl\" or $OVRELUX_BACKEND_URL) cannot be used: " +
          refused);
    }
  }
  return config;
}

void WireBackend() {
  WireBackend(std::make_shared<Platform::CurlHttpTransport>(), ReadBackendConfig());
}

void WireBackend(std::shared_ptr<Platform::IHttpTransport> transport,
                 Platform::BackendConfig config) {
  try {
    Backend::PlayFabService::Set(
        std::make_shared<Platform::BackendClient>(std::move(transport), std::move(config)));
  } catch (const std::invalid_argument& error) {
    throw Platform::SettingsError(std::string("settings: ") + error.what());
  }
  StartUpHooks::errorLog = [](const std::string& message, const std::string& stackTrace,
                              Platform::LogType type) {
    Backend::PlayFabLogging::SaveToLocalLog(message, stackTrace, type);
  };
  StartUpHooks::addStartSceneObjects = [] { Backend::PlayFabIntegrationController::Create(); };
  StartUpHooks::startBackendConnect = [] {
    if (auto* controller = Backend::PlayFabIntegrationController::Instance) {
      // The start scene does not wait for the result; a failure is logged.
      Platform::StartNoWait(controller->StartAndConnect());
    }
  };
  SaveGameController::SetCloudSaveService(std::make_shared<Backend::PlayFabCloudSaveService>());
  Backend::Leaderboards::WireLeaderBoardServices();
}

void ShutdownBackend() { Backend::PlayFabService::Shutdown(kExitGrace); }

}  // namespace App
