#pragma once

struct SDL_Window;

namespace App {

// A display that goes away under a running window: the X server ends, or another
// program takes the window (xkill closes the game's connection; destroying the window
// makes every later request on it fail). Xlib's own handlers would end the process
// at once, unsaved. With these handlers (installed only where SDL draws through X11):
// - a lost connection saves the game from the handler, says so in one line on
//   stderr and ends the process with kExitCode, since Xlib allows no way back into
//   the frame loop;
// - errors that name the game's own window as missing mark it lost (WindowLost), so
//   that the frame loop quits as for a closed window and the run saves, says so and
//   ends with kExitCode;
// - any other X error goes to the handler that was there before.
class DisplayLoss {
 public:
  static constexpr int kExitCode = 1;

  static void Install(SDL_Window* window);
  // Between frames: puts the error handler back on top when SDL has set one of its
  // own since (the one it set is then the one that gets the other errors).
  static void Refresh();
  // Puts the handlers that were there before back.
  static void Uninstall();
  static bool WindowLost();
  // The line the run ends with: `saved` false when the game could not be saved.
  static void Report(bool connectionLost, bool saved);
};

}  // namespace App
