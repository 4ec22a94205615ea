/*
 * Starts the check once: the kept future turns valid and makes later Setup calls return early.
 */
#include "core/loading/StartUpHooks.h"

namespace Core {

void AnalyticsStartUpStub::Setup() {
  if (check_.valid()) return;
  check_ = std::async(std::launch::async, [] {});
}

}  // namespace Core
