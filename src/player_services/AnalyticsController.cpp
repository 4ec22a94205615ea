#include "player_services/AnalyticsController.h"

#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"

namespace Assets::QuorvaneStudioBoilerPlate::Analytics {
namespace {

struct Published {
  std::mutex mutex;
  std::shared_ptr<const Platform::AnalyticsApp> app;
};

Published& DefaultInstanceSlot() {
  static Published slot;
  return slot;
}

const bool registered = Platform::StaticRegistry::Register(&AnalyticsController::ResetStatics);

// Runs on the check's worker thread: it touches nothing but the log and the slot.
void OnDependencyCheck(Platform::DependencyStatus status) {
  if (status != Platform::DependencyStatus::Available) {
    Platform::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                              Platform::DependencyStatusName(status));
    return;
  }
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  slot.app = Platform::AnalyticsApp::DefaultInstance();
}

}  // namespace

AnalyticsController::AnalyticsController(std::shared_ptr<Platform::AnalyticsService> service)
    : service_(std::move(service)) {}

void AnalyticsController::Setup() {
  (void)registered;
  service_->CheckAndFixDependenciesAsync(&OnDependencyCheck);
}

void AnalyticsController::SetConsent(bool consent) {
  service_->SetAnalyticsCollectionEnabled(consent);
}

std::shared_ptr<const Platform::AnalyticsApp> AnalyticsController::defaultInstance() {
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  return slot.app;
}

void AnalyticsController::ResetStatics() {
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  slot.app.reset();
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Analytics
