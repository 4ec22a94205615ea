#include "core/loading/StartUpHooks.h"

#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {
const bool registered = Platform::StaticRegistry::Register(&StartUpHooks::ResetStatics);
}  // namespace

void AnalyticsStartUpStub::Setup() {
  (void)registered;
  if (check_.valid()) return;
  check_ = std::async(std::launch::async, [] {});
}

void StartUpHooks::ResetStatics() {
  errorLog = nullptr;
  analytics.reset();
  addStartSceneObjects = nullptr;
  startBackendConnect = nullptr;
}

}  // namespace Core
