#pragma once

#include <future>

namespace Core {

// The analytics service's start-up: a dependency check that is started once by the
// start scene and never awaited; its answer arrives on a worker thread.
class IAnalyticsStartUp {
 public:
  virtual ~IAnalyticsStartUp() = default;
  virtual void Setup() = 0;
};

// Stands in until the analytics service exists: the check completes at once on a
// worker thread and does nothing.
class AnalyticsStartUpStub final : public IAnalyticsStartUp {
 public:
  void Setup() override;

 private:
  std::future<void> check_;
};

}  // namespace Core
