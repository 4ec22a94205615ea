/*
 * Collects reset callbacks in a list built on first use, so static initialisers can register in
 * whatever order, and runs them in registration order.
 */
#include "platform/engine/StaticRegistry.h"

#include <vector>

namespace Platform {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool StaticRegistry::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void StaticRegistry::ResetAll() {
  for (auto& reset : Resets()) reset();
}

}  // namespace Platform
