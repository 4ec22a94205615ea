#include "platform/services/AnalyticsCollection.h"

#include <utility>

#include "platform/services/ServicesState.h"

namespace Platform {
namespace {

using State = ServicesState::Analytics;

State& Shared() { return servicesState.analytics; }

}  // namespace

void AnalyticsCollection::SetEnabled(bool enabled) {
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
