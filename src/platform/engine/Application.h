#pragma once

#include <functional>

namespace Platform {

// App events from the window driver (or a test): focus gained/lost, paused
// (minimised)/resumed, and quitting. Each Notify call delivers at once: first to
// every active, enabled behaviour (OnApplicationFocus, OnApplicationPause,
// OnApplicationQuit) in activation order, then to the subscribers in subscription
// order. Call them between frames.
class Application {
 public:
  using Id = int;

  static Id SubscribeFocus(std::function<void(bool hasFocus)> handler);
  static Id SubscribePause(std::function<void(bool paused)> handler);
  static Id SubscribeQuit(std::function<void()> handler);
  static void Unsubscribe(Id id);

  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);
  // Delivered once per process run; later calls do nothing.
  static void NotifyQuit();

  // Asks the driver to end the run after the current frame.
  static void Quit();
  // The same for a failure the game cannot run past (a bad content or settings
  // file): the run ends with a non-zero exit code.
  static void QuitWithError();
  static bool quitRequested();
  // 1 once QuitWithError was called, else 0.
  static int exitCode();

  static void Clear();
};

}  // namespace Platform
