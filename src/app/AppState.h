#pragma once

#include "app/Options.h"

namespace App {

// What the app keeps between calls, in one place: the options of this run
// (`CurrentOptions`). `ResetAppState` puts it back as at process start, together with
// the scenario runner's commands and frame time (ScenarioRunner.cpp, reset by
// `ScenarioRunner::Reset`, which it calls).
struct AppState {
  Options options;
};

extern AppState appState;

// Back to the process-start state: default options, only the built-in scenario
// commands.
void ResetAppState();

}  // namespace App
