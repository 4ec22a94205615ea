/*
 * Defines the app's one state object and, during static initialization, hands its reset to the
 * static registry.
 */
#include "app/AppState.h"

#include "app/ScenarioRunner.h"
#include "platform/engine/StaticRegistry.h"

namespace App {

AppState appState;

void ResetAppState() {
  appState = AppState{};
  ScenarioRunner::Reset();
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetAppState);
}  // namespace

}  // namespace App
