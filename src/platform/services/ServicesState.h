#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RewardedAds.h"

namespace Platform {

// What the platform services' static classes keep between calls, in one place: the
// rewarded-ad stand-in's settings, the analytics switch, the device ids read, and the
// links opened and the clipboard. Each class's source file works on its part
// (`AnalyticsCollection` on `servicesState.analytics`, ...). `ResetServicesState`
// puts it back as at process start.
struct ServicesState {
  // Ads::MobileAds
  struct Ads {
    Platform::Ads::RequestConfiguration configuration;
    bool initialized = false;
    // Counts resets, so that work posted before one does not run after it.
    int generation = 0;
  };
  // AnalyticsCollection
  struct Analytics {
    std::optional<bool> enabled;
    std::function<void(bool)> listener;
  };
  // Device: the ids as read or made, once per process.
  struct DeviceIds {
    std::optional<std::string> id;
    std::optional<std::string> customId;
  };
  // Links and Clipboard
  struct Links {
    std::vector<std::string> opened;
    std::string clipboard;
    std::string openerProgram;  // empty: xdg-open, and only with a window
  };

  Ads ads;
  Analytics analytics;
  DeviceIds device;
  Links links;
};

extern ServicesState servicesState;

// Back to the process-start state (the ads' reset count goes on).
void ResetServicesState();

}  // namespace Platform
