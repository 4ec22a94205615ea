#pragma once

#include <functional>
#include <future>
#include <memory>

#include "platform/engine/Log.h"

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

// What the start scene hands to the parts that arrive with the backend and the
// player services. Each is optional; an unset one does nothing.
struct StartUpHooks {
  // Receives every message of the engine's log (on the main thread) from the start
  // scene on, for the rest of the process: the error log.
  static inline Platform::Debug::Handler errorLog;
  // The analytics start-up; the stub when unset.
  static inline std::shared_ptr<IAnalyticsStartUp> analytics;
  // Adds further objects to the start scene while it is built (the backend's
  // connection controller).
  static inline std::function<void()> addStartSceneObjects;
  // Starts the backend connect (device sign-in). The switch to the main scene does
  // not wait for it.
  static inline std::function<void()> startBackendConnect;

  static void ResetStatics();
};

}  // namespace Core
