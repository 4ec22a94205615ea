#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"

namespace Platform {

// Asynchronous results: the one model the game uses for work that completes later
// (backend requests and the operations built on them).
//
// A Pending<T> completes once, on the main thread, with a value of T or with a
// failure (a message). It is made in one of three ways:
// - Pending<T>::Completed(value) or Pending<T>::Failed(message): already complete.
//   An operation that refuses at once (not signed in) returns a failed one, so an
//   awaiting caller sees the failure without waiting a frame.
// - A PendingSource<T>, the producer's end. The HTTP transport keeps one per
//   request; the worker thread posts the answer to MainThreadQueue, and the frame
//   loop's drain completes the source there.
// - A coroutine returning Pending<T>. It runs at once up to its first co_await that
//   must wait; `co_return v` completes it; an exception that escapes it fails it with
//   the exception's message.
//
// It is used in one of three ways:
// - `T v = co_await std::move(p);` inside such a coroutine: resumes when p completes
//   (at once when it already has). A failure of p is thrown there as PendingFailure,
//   so a sequence of steps fails with the message of the step that failed unless it
//   catches it.
// - p.Then(callback), for code that is no coroutine: called with the completed p.
// - StartNoWait(p, policy): started without waiting. Its caller hears nothing; a
//   failure is logged as an Exception (NoWaitPolicy::LogFailure, which the error
//   log records) or dropped (NoWaitPolicy::Swallow).
//
// Order: completing runs what waits on the result at once, inside the completing
// call, in the order the waits began.
//
// Threads: main thread only, except MainThreadQueue::Post. No locks here.
//
// Lifetime: the producer owns the state, and the state owns the coroutines waiting
// on it. A source dropped without completing (a transport shut down) destroys them
// unrun, and with them whatever they would have completed, so nothing runs late and
// no coroutine frame is left behind. Time-outs are the producers' own: the HTTP
// transport ends a request that takes too long with an error answer, so a result
// never stays pending for good while the game runs.
//
// Only Pending coroutines may co_await a Pending (timed routines use their own
// waits), and only as an rvalue: `co_await std::move(p)` or `co_await Operation()`.
template <class T>
class Pending;
template <class T>
class PendingSource;

// A failure of an awaited result, thrown into the awaiting coroutine.
class PendingFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class NoWaitPolicy { LogFailure, Swallow };

namespace Detail {

template <class T>
using PendingValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct PendingPromise;

class PendingStateBase {
 public:
  PendingStateBase() = default;
  PendingStateBase(const PendingStateBase&) = delete;
  PendingStateBase& operator=(const PendingStateBase&) = delete;
  ~PendingStateBase() {
    // Never completed: the coroutines that wait here are destroyed unrun.
    for (auto& waiter : waiters_) {
      if (waiter.coroutine) waiter.coroutine.destroy();
    }
  }

  bool done() const { return status_ != Status::Waiting; }
  bool failed() const { return status_ == Status::Failed; }
  const std::string& failure() const { return failure_; }

  void Fail(std::string message) {
    if (done()) return;
    failure_ = std::move(message);
    Finish(Status::Failed);
  }

  void AddWaiter(std::coroutine_handle<> coroutine) { waiters_.push_back({coroutine, nullptr}); }
  void AddCallback(std::function<void()> callback) {
    if (done()) {
      Run(callback);
      return;
    }
    waiters_.push_back({nullptr, std::move(callback)});
  }

 protected:
  enum class Status { Waiting, Completed, Failed };

  void Finish(Status status) {
    status_ = status;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& waiter : waiters) {
      if (waiter.coroutine) {
        waiter.coroutine.resume();  // a Pending coroutine keeps its own exceptions
      } else {
        Run(waiter.callback);
      }
    }
  }

 private:
  struct Waiter {
    std::coroutine_handle<> coroutine;
    std::function<void()> callback;
  };

  // Game code: what it throws is logged.
  static void Run(const std::function<void()>& callback) { Lifecycle::Call(callback); }

  Status status_ = Status::Waiting;
  std::string failure_;
  std::vector<Waiter> waiters_;
};

template <class T>
class PendingState final : public PendingStateBase,
                           public std::enable_shared_from_this<PendingState<T>> {
 public:
  void Complete(PendingValue<T> value) {
    if (done()) return;
    value_.emplace(std::move(value));
    Finish(Status::Completed);
  }
  const PendingValue<T>& value() const { return *value_; }

 private:
  std::optional<PendingValue<T>> value_;
};

template <class T>
class PendingAwaiter {
 public:
  explicit PendingAwaiter(std::shared_ptr<PendingState<T>> state)
      : held_(std::move(state)), state_(held_.get()) {}

  bool await_ready() const noexcept { return state_->done(); }

  template <class U>
  void await_suspend(std::coroutine_handle<PendingPromise<U>> coroutine) {
    state_->AddWaiter(coroutine);
    // From here the producer keeps the state and the state keeps this coroutine.
    // Released through a local: should this have been the last owner, the state
    // destroys this coroutine's frame, which holds this awaiter.
    auto release = std::move(held_);
  }

  T await_resume() {
    if (state_->failed()) throw PendingFailure(state_->failure());
    if constexpr (!std::is_void_v<T>) return state_->value();
  }

 private:
  std::shared_ptr<PendingState<T>> held_;
  PendingState<T>* state_;  // alive while it resumes this coroutine
};

template <class T>
struct PendingPromiseBase {
  std::shared_ptr<PendingState<T>> state = std::make_shared<PendingState<T>>();

  Pending<T> get_return_object();
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept {
    try {
      throw;
    } catch (const std::exception& e) {
      state->Fail(e.what());
    } catch (...) {
      state->Fail("unknown failure");
    }
  }
};

template <class T>
struct PendingPromise : PendingPromiseBase<T> {
  void return_value(T value) { this->state->Complete(std::move(value)); }
};

template <>
struct PendingPromise<void> : PendingPromiseBase<void> {
  void return_void() { this->state->Complete({}); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Pending {
 public:
  using promise_type = Detail::PendingPromise<T>;
  using Value = Detail::PendingValue<T>;

  static Pending Completed(Value value = {}) {
    auto state = std::make_shared<Detail::PendingState<T>>();
    state->Complete(std::move(value));
    return Pending(std::move(state));
  }
  static Pending Failed(std::string message) {
    auto state = std::make_shared<Detail::PendingState<T>>();
    state->Fail(std::move(message));
    return Pending(std::move(state));
  }

  bool done() const { return state_->done(); }
  bool failed() const { return state_->failed(); }
  bool succeeded() const { return done() && !failed(); }
  const std::string& failure() const { return state_->failure(); }
  // Only once succeeded.
  const Value& value() const { return state_->value(); }

  // Calls `callback` with this result once it is complete (at once if it is).
  void Then(std::function<void(const Pending&)> callback) const {
    // The state holds the callback, so the callback must not hold the state.
    Detail::PendingState<T>* raw = state_.get();
    state_->AddCallback(
        [raw, callback = std::move(callback)] { callback(Pending(raw->shared_from_this())); });
  }

  Detail::PendingAwaiter<T> operator co_await() && {
    return Detail::PendingAwaiter<T>(std::move(state_));
  }
  // An lvalue held in the awaiting frame would keep the state it waits on alive
  // from inside that frame: write co_await std::move(p).
  Detail::PendingAwaiter<T> operator co_await() & = delete;

 private:
  friend struct Detail::PendingPromiseBase<T>;
  friend class PendingSource<T>;
  explicit Pending(std::shared_ptr<Detail::PendingState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<Detail::PendingState<T>> state_;
};

template <class T>
Pending<T> Detail::PendingPromiseBase<T>::get_return_object() {
  return Pending<T>(state);
}

// The producer's end of a Pending. Copies share one result; the first completion
// counts and later ones do nothing. Dropping every copy without completing
// abandons the result (see the lifetime notes above). Main thread only.
template <class T>
class PendingSource {
 public:
  using Value = Detail::PendingValue<T>;

  PendingSource() : state_(std::make_shared<Detail::PendingState<T>>()) {}

  Pending<T> GetPending() const { return Pending<T>(state_); }
  bool done() const { return state_->done(); }
  void Complete(Value value = {}) const {
    const auto keep = state_;  // what waits may drop the last other owner
    keep->Complete(std::move(value));
  }
  void Fail(std::string message) const {
    const auto keep = state_;
    keep->Fail(std::move(message));
  }

 private:
  std::shared_ptr<Detail::PendingState<T>> state_;
};

// Starts an operation without waiting for it: its value is dropped; its failure is
// logged as an Exception (LogFailure), which reaches the error log, or dropped
// (Swallow). The operation goes on either way.
template <class T>
void StartNoWait(Pending<T> pending, NoWaitPolicy policy = NoWaitPolicy::LogFailure) {
  if (policy == NoWaitPolicy::Swallow) return;
  pending.Then([](const Pending<T>& done) {
    if (done.failed()) Debug::LogException(done.failure());
  });
}

}  // namespace Platform
