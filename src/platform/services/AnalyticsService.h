#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform {

// The outcome of the analytics service's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// The analytics service's application object; one per process.
class AnalyticsApp {
 public:
  explicit AnalyticsApp(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The process's default application object (made on first use, any thread).
  static std::shared_ptr<const AnalyticsApp> DefaultInstance();

 private:
  std::string name_;
};

// The desktop's stand-in for the phone's analytics service. Nothing leaves the
// machine: the collection switch and the events collected while it is on are
// appended, one JSON object a line, to a local file. Every member is thread-safe.
class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // The file is not written beyond this; what comes after is dropped.
  static constexpr std::uintmax_t kLargestFile = 1u << 20;

  // `checkAnswer` is what the dependency check reports (tests choose a failure).
  explicit AnalyticsService(std::filesystem::path file,
                            DependencyStatus checkAnswer = DependencyStatus::Available);
  // Waits for the checks under way.
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Checks (and would fix) the service's dependencies; returns at once. The
  // continuation runs later on a worker thread with the status.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // Waits until the checks started so far have answered (never from a continuation).
  void WaitForChecks();
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool CollectionEnabled() const;
  // Recorded only while collection is on.
  void LogEvent(std::string_view name);

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  DependencyStatus checkAnswer_;
  mutable std::mutex mutex_;
  bool collection_ = true;
  bool reportedFailure_ = false;
  std::vector<std::thread> checks_;
};

}  // namespace Platform
