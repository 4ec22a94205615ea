/*
 * Each switch change and each accepted event becomes one JSON line appended to a local file, and
 * the dependency check hands a preset answer to its continuation on a new thread. One mutex guards
 * the collection flag, the list of check threads and the file writes. It is not recursive, so the
 * methods that go on to Append give it up first.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/DateTime.h"
#include "platform/FileOutput.h"
#include "platform/engine/Log.h"

namespace Platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default label above, compilers can
  // still warn when a new status lacks a case.
  return "UnavailableOther";
}

std::shared_ptr<const AnalyticsApp> AnalyticsApp::DefaultInstance() {
  static const auto app = std::make_shared<const AnalyticsApp>("[DEFAULT]");
  return app;
}

AnalyticsService::AnalyticsService(std::filesystem::path file, DependencyStatus checkAnswer)
    : file_(std::move(file)), checkAnswer_(checkAnswer) {}

AnalyticsService::~AnalyticsService() { WaitForChecks(); }

void AnalyticsService::WaitForChecks() {
  // The threads are taken out under the lock but joined without it: a continuation may call
  // CollectionEnabled or LogEvent, which need the mutex, and joining while holding it would
  // deadlock.
  std::vector<std::thread> checks;
  {
    const std::lock_guard lock(mutex_);
    checks.swap(checks_);
  }
  for (auto& check : checks) check.join();
}

void AnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
  const DependencyStatus status = checkAnswer_;
  const std::lock_guard lock(mutex_);
  // The thread starts here, so the continuation may run before this method returns. It captures
  // the status by value and does not touch the service.
  checks_.emplace_back([status, continuation = std::move(continuation)] {
    if (continuation) continuation(status);
  });
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  {
    const std::lock_guard lock(mutex_);
    collection_ = enabled;
  }
  Append(
      nlohmann::json{{"Time", DateTime::UtcNow().ToIsoString()}, {"Collection", enabled}}.dump());
}

bool AnalyticsService::CollectionEnabled() const {
  const std::lock_guard lock(mutex_);
  return collection_;
}

void AnalyticsService::LogEvent(std::string_view name) {
  if (!CollectionEnabled()) return;
  // The replace handler turns invalid UTF-8 in a name into the replacement character; the default
  // handler would throw.
  Append(
      nlohmann::json{{"Time", DateTime::UtcNow().ToIsoString()}, {"Event", std::string(name)}}.dump(
          -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsService::Append(const std::string& line) {
  const std::lock_guard lock(mutex_);
  const FileOutput output = FileOutput::Append(file_, line + "\n", kLargestFile);
  if (output.outcome != FileOutput::Outcome::Failed || reportedFailure_) return;
  reportedFailure_ = true;  // once: events come often
  Debug::LogWarning("The analytics file \"" + file_.string() + "\" cannot be written: " +
                    output.reason + ". Analytics events are not recorded.");
}

}  // namespace Platform
