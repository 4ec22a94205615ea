#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Core {

// Scenario commands that act on the main-scene shell and the toasts:
//   toast "TEXT"    show a toast with TEXT (needs a running main scene)
//   focus-lost      the app loses focus
//   focus-gained    the app gains focus
//   pause           the app is paused (minimised)
//   resume          the app is resumed
//   quit            the app quits: the quit notification, then the run ends after the
//                   current frame
//   advance-clock S the wall clock the game reads (save stamps, time away from the
//                   game) moves S seconds ahead, or behind when S is negative; no frame
//                   runs, so "pause", "advance-clock 3600", "resume" is an hour away
// The app events go through Platform::Application, as the window driver sends them.
class ShellScenarioCommands {
 public:
  using Handler = std::function<std::string(const std::vector<std::string>& arguments)>;
  using RegisterCommand = std::function<void(std::string name, Handler handler)>;

  static void Register(const RegisterCommand& registerCommand);
};

}  // namespace Core
