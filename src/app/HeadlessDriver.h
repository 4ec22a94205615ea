#pragma once

#include "app/Options.h"

namespace App {

// Runs the game with no window: each frame takes exactly the frame time, as fast as
// the machine allows; the frame-rate cap is ignored, and nothing is drawn except the
// screenshots asked for. Runs the scenario, or the given
// frames or seconds, then takes the screenshot (if asked) and ends the run. Given
// none of them, it runs in real time until SIGINT or SIGTERM.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(const Options& options) : options_(options) {}
  // Returns the process exit code.
  int Run();

 private:
  void RunUntilQuit();

  const Options& options_;
};

// The end of a run in both drivers: the screenshot (if asked), the quit event, then
// every object is destroyed. Returns the exit code (`code`, or 1 when the
// screenshot failed or the game's progress could not be saved).
int FinishRun(const Options& options, int code);

}  // namespace App
