#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>

namespace Platform {

class Behaviour;

namespace Detail {
struct RoutineState;
}

// Handle of a started routine, for stopping it. A default handle names no routine.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;
};

// Return type of a timed routine (a C++20 coroutine):
//
//   Platform::Routine Blink() {
//     co_await Platform::WaitForSeconds{0.5f};
//     ...
//   }
//   Coroutine handle = behaviour->StartCoroutine(Blink());
//
// Calling the function only creates the routine; starting it (Behaviour::StartCoroutine
// or Routines::Start) runs it at once up to its first wait. A routine that is never
// started is freed unrun.
//
// Mind the lifetime of what a routine uses: parameters are copied into the routine
// (pass values, not references to temporaries), but a lambda's captures live in the
// lambda object, not in the routine, so a coroutine lambda must outlive its routine
// (prefer member functions or free functions with parameters).
class Routine {
 public:
  struct promise_type {
    Detail::RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame over to the caller (the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits. Each suspends the routine at least until the next frame, except
// WaitForEndOfFrame, which resumes at the end of the current frame.

// Waits `seconds` of scaled frame time: the routine resumes in the routine phase of
// the first later frame at which Time::time() - (Time::time() when the wait began)
// >= seconds. With a frame time of 1/64 s, a 1 s wait begun in frame k resumes in
// frame k + 64.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// The same on unscaled frame time: runs while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the end-of-frame phase of the current frame (of the next frame when
// awaited during the end-of-frame phase itself; of the first frame when awaited
// between frames).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the first later frame at which `condition` is true.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// The scheduler of timed routines. A routine has an optional owner behaviour; all of
// an owner's routines stop when it is disabled or destroyed. Starting and stopping is
// safe at any time, also from inside a routine (a routine may stop itself).
class Routines {
 public:
  // Runs `routine` at once up to its first wait. With an owner that is not active and
  // enabled, logs an error and does not start it (returns an empty handle). A routine
  // that finishes without waiting also returns an empty handle.
  static Coroutine Start(Routine routine, Behaviour* owner = nullptr);
  static void Stop(Coroutine handle);
  static void StopAll(Behaviour* owner);
  static bool IsRunning(Coroutine handle);
  // Number of routines waiting (for tests and benchmarks).
  static std::size_t Count();

  // When the next routine wants to resume, for a driver that sleeps between frames:
  // at the next frame (a routine waits for the next frame, the end of a frame or a
  // condition), after `seconds` of unscaled time (the earliest timed wait to elapse),
  // or never (none waits; scaled waits stand still while the time scale is 0).
  struct Wake {
    bool nextFrame = false;
    double seconds = std::numeric_limits<double>::infinity();
  };
  static Wake NextWake();

  // Frame phases (called by the engine).
  static void ResumeTimed();
  static void ResumeEndOfFrame();
  // Frees every routine without running it (engine reset).
  static void Clear();

 private:
  static void Erase(std::uint64_t id);
  static void Resume(Detail::RoutineState* state);
};

}  // namespace Platform
