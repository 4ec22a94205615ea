#pragma once

#include "app/Options.h"

namespace App {

// Runs the game in an SDL window (portrait 540x960, resizable down to 360x640,
// "Ovrelux"). Each frame: app and pointer events from SDL, one engine frame of the
// measured time (at most 1/3 s), drawn only when the picture changed, a dark clear
// while the render layer has not claimed the window, then a sleep: to honour the
// frame-rate cap while anything moves, and otherwise until an event, the next timed
// routine or a tenth of a second, so that a screen at rest costs next to nothing. Focus gained/lost
// become focus events, minimise/restore pause/resume, and closing the window (or
// SIGINT/SIGTERM) quits. --frames and --seconds (of real time) end the run early. A
// display that goes away saves and ends the run with an error (see DisplayLoss).
// Where SDL finds no display and falls back to a driver that shows nothing
// (offscreen, dummy), it says so and returns 1 instead of running unseen.
class WindowDriver {
 public:
  explicit WindowDriver(const Options& options) : options_(options) {}
  int Run();

  // The longest time one engine frame is given.
  static constexpr double kMaximumDelta = 1.0 / 3.0;
  // The engine frame's time after `gap` seconds since the previous frame: the gap, at
  // most kMaximumDelta. A longer gap is a stall (the machine slept with the window
  // open), announced first by Platform::Application::NotifyStall, so that what counts
  // real time catches up from the wall clock.
  static double FrameTime(double gap);

 private:
  const Options& options_;
};

}  // namespace App
