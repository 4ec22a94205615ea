#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

// Work handed to the main thread by other threads (the HTTP worker's answers). Any
// thread may post; the frame loop drains the queue once per frame, between the
// Update phase and the Routines phase (Engine::RunFrame), so whatever the work
// does happens on the main thread inside a frame. See Pending.h for the model of
// asynchronous results built on it.
class MainThreadQueue {
 public:
  // Any thread.
  static void Post(std::function<void()> work);
  // Main thread: runs, in posting order, the work posted before the call. Work
  // posted while it runs waits for the next drain, so one drain always ends. What
  // a piece of work throws is logged as an Exception. Returns how many ran.
  static std::size_t Drain();
  static std::size_t Count();
  // Drops the queued work unrun (engine reset, tests).
  static void Clear();
};

}  // namespace Platform
