/*
 * Keeps one process-wide switch that is on, off or not yet set, and hands each new value to a
 * single listener. The reset given to StaticRegistry puts back the unset value and drops the
 * listener.
 */
#include "platform/services/AnalyticsCollection.h"

#include <utility>

#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

struct State {
  std::optional<bool> enabled;
  std::function<void(bool)> listener;
};

// A function-local static is built on first use, so it is ready even for code running during
// static initialization.
State& Shared() {
  static State state;
  return state;
}

const bool registered = StaticRegistry::Register(&AnalyticsCollection::ResetStatics);

}  // namespace

void AnalyticsCollection::SetEnabled(bool enabled) {
  (void)registered;
  Shared().enabled = enabled;
  // A copy, so a listener that replaces itself stays alive while it runs.
  const auto listener = Shared().listener;
  if (listener) listener(enabled);
}

bool AnalyticsCollection::Enabled() { return Shared().enabled.value_or(false); }

std::optional<bool> AnalyticsCollection::Last() { return Shared().enabled; }

void AnalyticsCollection::SetListener(std::function<void(bool)> listener) {
  Shared().listener = std::move(listener);
}

void AnalyticsCollection::ResetStatics() { Shared() = State{}; }

}  // namespace Platform
