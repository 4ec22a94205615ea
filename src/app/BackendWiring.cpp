#include "app/BackendWiring.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "backend/PlayFabCloudSaveService.h"
#include "backend/PlayFabIntegrationController.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabService.h"
#include "backend/leaderboards/LeaderBoardServices.h"
#include "platform/Settings.h"
#include "platform/engine/Log.h"
#include "platform/services/CurlHttpTransport.h"

namespace App {
namespace {

constexpr std::chrono::seconds kExitGrace{5};

// Watches the backend's requests for the console: when one gets no answer, one plain
// line says that the backend cannot be reached, where, and what the game does about
// it; the next answer ends the outage, so that a later one is told again. While the
// first sign-in found no backend, the "Not connected" failure of every save's upload
// stays off the console (the error log keeps each record).
class ReachabilityWatch final : public Platform::IHttpTransport {
 public:
  ReachabilityWatch(std::shared_ptr<Platform::IHttpTransport> inner, std::string baseUrl)
      : baseUrl_(std::move(baseUrl)), inner_(std::move(inner)) {
    while (baseUrl_.size() > 1 && baseUrl_.back() == '/') baseUrl_.pop_back();
    signInFoundNoBackend = false;
  }

  void Post(Platform::HttpRequest request, Done done) override {
    const bool backend = request.url.rfind(baseUrl_, 0) == 0;
    const bool signIn = request.url.find("/Client/Login", baseUrl_.size()) != std::string::npos;
    inner_->Post(std::move(request),
                 [this, backend, signIn, done = std::move(done)](Platform::HttpResponse response) {
                   if (backend) Note(response, signIn);
                   done(std::move(response));
                 });
  }

  bool WaitIdle(std::chrono::milliseconds grace) override { return inner_->WaitIdle(grace); }

  static bool SignInFoundNoBackend() { return signInFoundNoBackend; }

 private:
  // On the transport's thread, before the answer goes on to the main thread.
  void Note(const Platform::HttpResponse& response, bool signIn) {
    if (response.answered()) {
      down_ = false;
      if (signIn) signInFoundNoBackend = false;
      return;
    }
    if (signIn) signInFoundNoBackend = true;
    if (down_.exchange(true)) return;
    std::fprintf(stderr,
                 "ovrelux: the backend at %s cannot be reached (%s); the game plays on and saves "
                 "on this machine, and %s\n",
                 baseUrl_.c_str(), response.error.c_str(),
                 signIn ? "signs in again at the next start or after 10 hours of play"
                        : "tries again with the next save");
  }

  static inline std::atomic<bool> signInFoundNoBackend{false};
  std::string baseUrl_;
  std::atomic<bool> down_{false};
  // Last, so that it goes first: its threads, which call Note, end before the rest.
  std::shared_ptr<Platform::IHttpTransport> inner_;
};

std::string FromEnvironmentOr(const char* variable, std::string_view setting,
                              std::string_view fallback) {
  // A variable that is set but empty counts as unset, so it cannot blank out a setting.
  if (const char* value = std::getenv(variable); value && *value) return value;
  return Platform::Settings::GetString(setting, fallback);
}

}  // namespace

Platform::BackendConfig ReadBackendConfig() {
  Platform::BackendConfig config;
  config.baseUrl = FromEnvironmentOr("OVRELUX_BACKEND_URL", "backendUrl", "");
  config.titleId = FromEnvironmentOr("OVRELUX_BACKEND_TITLE_ID", "backendTitleId",
                                     Platform::BackendClient::kDefaultTitleId);
  // The id is checked even when no URL is given, and whichever source it came from.
  if (!Platform::BackendClient::IsValidTitleId(config.titleId)) {
    throw Platform::SettingsError(
        "settings: the backend title id (\"backendTitleId\" or $OVRELUX_BACKEND_TITLE_ID) must be "
        "letters and digits only");
  }
  // An empty URL is accepted as it stands. For others, Check returns the reason for refusal, or an
  // empty string when the URL may be used.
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

void WireBackend(GameWiring& wiring) {
  Platform::BackendConfig config = ReadBackendConfig();
  const std::string baseUrl = config.baseUrl.empty()
                                  ? Platform::BackendClient::DefaultBaseUrl(config.titleId)
                                  : config.baseUrl;
  Platform::Debug::SetConsoleFilter([](const std::string& message, Platform::LogType type) {
    return !(type == Platform::LogType::Exception &&
             message == Backend::PlayFabService::kNotConnected &&
             ReachabilityWatch::SignInFoundNoBackend());
  });
  WireBackend(
      wiring,
      std::make_shared<ReachabilityWatch>(std::make_shared<Platform::CurlHttpTransport>(), baseUrl),
      std::move(config));
}

void WireBackend(GameWiring& wiring, std::shared_ptr<Platform::IHttpTransport> transport,
                 Platform::BackendConfig config) {
  try {
    Backend::PlayFabService::Set(
        std::make_shared<Platform::BackendClient>(std::move(transport), std::move(config)));
  } catch (const std::invalid_argument& error) {
    throw Platform::SettingsError(std::string("settings: ") + error.what());
  }
  Core::Ports& core = wiring.core;
  core.errorLog = [](const std::string& message, const std::string& stackTrace,
                     Platform::LogType type) {
    Backend::PlayFabLogging::SaveToLocalLog(message, stackTrace, type);
  };
  core.addStartSceneObjects = [] { Backend::PlayFabIntegrationController::Create(); };
  core.startBackendConnect = [] {
    if (auto* controller = Backend::PlayFabIntegrationController::Instance) {
      // The start scene does not wait for the result; a failure is logged.
      Platform::StartNoWait(controller->StartAndConnect());
    }
  };
  core.cloudSave = std::make_shared<Backend::PlayFabCloudSaveService>();
  wiring.round.scoreSink = Backend::Leaderboards::MakeRoundScoreSink();
  wiring.round.rodsBoard = Backend::Leaderboards::MakeRodsBoardService();
  Backend::Leaderboards::WireLeaderBoardServices();
}

void ShutdownBackend() { Backend::PlayFabService::Shutdown(kExitGrace); }

}  // namespace App
