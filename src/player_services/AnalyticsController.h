#pragma once

#include <memory>

#include "core/loading/StartUpHooks.h"
#include "platform/services/AnalyticsService.h"

namespace PlayerServices {

// The analytics service's start-up check and its collection switch.
//
// Setup starts the dependency check and returns at once; its answer arrives on a
// worker thread, which only writes an error to the engine's log (a status other
// than Available) or publishes the service's default application object under a
// lock. Everything else runs on the main thread.
class AnalyticsController final : public Core::IAnalyticsStartUp {
 public:
  // Makes `service` the process's analytics service (the one SetConsent switches).
  explicit AnalyticsController(std::shared_ptr<Platform::AnalyticsService> service);

  void Setup() override;
  // Switches the process's analytics collection on or off (the player's consent);
  // does nothing before an analytics service is set up.
  static void SetConsent(bool consent);

  // The default application object once a check succeeded; null before.
  static std::shared_ptr<const Platform::AnalyticsApp> defaultInstance();
  static void ResetStatics();

  // The process's analytics service; null before one is set up.
  static std::shared_ptr<Platform::AnalyticsService> Service();
};

}  // namespace PlayerServices
