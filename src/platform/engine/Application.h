#pragma once

#include <functional>

namespace Platform {

// App events from the window driver (or a test): focus gained/lost, paused
// (minimised)/resumed, quitting, and a stall. Each Notify call delivers at once: first
// to every active, enabled behaviour (OnApplicationFocus, OnApplicationPause,
// OnApplicationQuit) in activation order, then to the subscribers in subscription
// order. A stall goes to the subscribers only. Call them between frames.
class Application {
 public:
  using Id = int;

  static Id SubscribeFocus(std::function<void(bool hasFocus)> handler);
  static Id SubscribePause(std::function<void(bool paused)> handler);
  static Id SubscribeQuit(std::function<void()> handler);
  // The frame loop stood still for longer than the driver's frame-time cap without a
  // pause (a machine suspended with the window open): the next frame's time is cut
  // to the cap, so what counts real time catches up from the wall clock here.
  static Id SubscribeStall(std::function<void()> handler);
  static void Unsubscribe(Id id);

  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);
  // Delivered once per process run; later calls do nothing.
  static void NotifyQuit();
  // Before the frame that follows the stall.
  static void NotifyStall();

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
