#include "player_services/AnalyticsController.h"

#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace PlayerServices {
namespace {

struct Published {
  std::mutex mutex;
  std::shared_ptr<const Platform::AnalyticsApp> app;
};

// A function-local static is built once even when the first call comes from the worker thread.
Published& DefaultInstanceSlot() {
  static Published slot;
  return slot;
}

// Runs on the check's worker thread: it touches nothing but the log and the slot.
void OnDependencyCheck(Platform::DependencyStatus status) {
  // A failed check leaves the slot as it was, so an object published earlier stays.
  if (status != Platform::DependencyStatus::Available) {
    Platform::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                              Platform::DependencyStatusName(status));
    return;
  }
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  slot.app = Platform::AnalyticsApp::DefaultInstance();
}

// Main thread only.
std::shared_ptr<Platform::AnalyticsService>& ProcessService() {
  static std::shared_ptr<Platform::AnalyticsService> service;
  return service;
}

}  // namespace

AnalyticsController::AnalyticsController(std::shared_ptr<Platform::AnalyticsService> service) {
  ProcessService() = std::move(service);
}

void AnalyticsController::Setup() {
  if (const auto service = ProcessService())
    service->CheckAndFixDependenciesAsync(&OnDependencyCheck);
}

void AnalyticsController::SetConsent(bool consent) {
  if (const auto service = ProcessService()) service->SetAnalyticsCollectionEnabled(consent);
}

std::shared_ptr<Platform::AnalyticsService> AnalyticsController::Service() {
  return ProcessService();
}

std::shared_ptr<const Platform::AnalyticsApp> AnalyticsController::defaultInstance() {
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  // The pointer is copied under the lock, and the caller's copy keeps the object alive after
  // ResetStatics.
  return slot.app;
}

void AnalyticsController::ResetStatics() {
  // The service goes first: its end waits for a check under way, which may still
  // publish.
  ProcessService().reset();
  // The lock is taken only here: held during the reset above, it would block the callback that the
  // service's end waits for.
  auto& slot = DefaultInstanceSlot();
  const std::lock_guard lock(slot.mutex);
  slot.app.reset();
}

}  // namespace PlayerServices
