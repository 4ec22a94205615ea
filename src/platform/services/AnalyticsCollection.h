#pragma once

#include <functional>
#include <optional>

namespace Platform {

// The analytics collection switch. The consent flow sets it from the player's choice;
// the analytics service reads it (or listens) and collects only while it is on. It
// starts unset, which the analytics service treats as off.
class AnalyticsCollection {
 public:
  static void SetEnabled(bool enabled);
  // Whether collection is on: false until the switch was set.
  static bool Enabled();
  // The value last set, nothing before the first.
  static std::optional<bool> Last();
  // Called with every value set, after it is stored (the analytics service).
  static void SetListener(std::function<void(bool)> listener);
  static void ResetStatics();
};

}  // namespace Platform
