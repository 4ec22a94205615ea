/*
 * Runs coroutines that pause and continue across frames. Start records a routine in the scheduler
 * and runs it to its first wait; each awaitable's await_suspend notes through BeginWait what the
 * routine waits for. ResumeTimed and ResumeEndOfFrame later continue those that are due, and
 * Resume erases a routine that has finished or was asked to stop. Resuming runs game code that may
 * start or stop other routines, so the passes work from lists of ids and look each one up again.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace Detail {

enum class WaitKind { None, Seconds, Realtime, EndOfFrame, NextFrame, Until };

// One started routine and its current wait. The scheduler owns it through a unique_ptr, so its
// address holds while the map changes and the promise can point to it. A null `owner` means that
// no behaviour's state affects it.
struct RoutineState {
  std::uint64_t id = 0;
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double waitStart = 0.0;
  double waitSeconds = 0.0;
  std::int64_t waitFrame = 0;
  // New for each wait, so a pass can tell whether the routine is still in the wait it listed.
  std::uint64_t waitSerial = 0;
  std::function<bool()> until;
  bool running = false;
  bool stopRequested = false;
};

}  // namespace Detail

namespace {

using Detail::RoutineState;
using Detail::WaitKind;

struct Scheduler {
  // Keyed by id, so iteration follows the order in which routines were started.
  std::map<std::uint64_t, std::unique_ptr<RoutineState>> routines;
  std::uint64_t nextId = 1;
  std::uint64_t nextSerial = 1;
};

Scheduler scheduler;

}  // namespace

void Routines::Erase(std::uint64_t id) {
  auto it = scheduler.routines.find(id);
  if (it == scheduler.routines.end()) return;
  // The extracted node keeps the state alive until this function returns, after the frame is
  // destroyed.
  auto node = scheduler.routines.extract(it);
  RoutineState& s = *node.mapped();
  // Keeps the owner's count equal to its routines in the map; StopAll relies on it to return
  // early.
  if (s.owner) --s.owner->routineCount_;
  // Destroying the frame runs the destructors of the routine's locals, which may
  // start or stop routines: it is already out of the map.
  s.handle.destroy();
}

void Routines::Resume(RoutineState* s) {
  const std::uint64_t id = s->id;
  // Cleared before resuming, because the routine's next await fills these fields in during the
  // resume.
  s->wait = WaitKind::None;
  s->until = nullptr;
  s->running = true;
  Lifecycle::Call([s] { s->handle.resume(); });
  s->running = false;
  if (s->handle.done()) {
    // The promise holds the exception, so it is logged before Erase destroys the frame.
    if (auto e = s->handle.promise().exception) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        Debug::LogException(ex.what());
      } catch (...) {
        Debug::LogException("unknown exception in a routine");
      }
    }
    Erase(id);
  } else if (s->stopRequested) {
    Erase(id);
  }
}

namespace {

void BeginWait(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> until) {
  // Start sets this pointer; it is null when a routine is awaited without going through Start.
  RoutineState* s = handle.promise().state;
  if (!s) {
    Debug::LogError("A routine awaited before it was started; start it with StartCoroutine.");
    return;
  }
  s->wait = kind;
  s->waitSeconds = seconds;
  // Realtime waits use the unscaled clock, so they run on while the time scale is 0.
  s->waitStart = kind == WaitKind::Realtime ? Time::unscaledTime() : Time::time();
  // ResumeTimed wants a later frame: a wait of 0 seconds begun in frame 10 ends in frame 11 at the
  // earliest.
  s->waitFrame = Time::frameCount();
  s->waitSerial = scheduler.nextSerial++;
  s->until = std::move(until);
}

// Routines of an object being destroyed are passed over, not erased; they stay in the map until
// something stops or clears them.
bool OwnerPaused(const RoutineState& s) { return s.owner && s.owner->gameObject()->isDestroying(); }

}  // namespace

// Frees the frame it held and empties `other`, so that each frame has one owner. The self check
// keeps an assignment to itself from destroying its own frame.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

// Frees a routine that was never started; Start takes the handle out, and from then on Erase
// destroys it.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  BeginWait(handle, WaitKind::Seconds, static_cast<double>(seconds), nullptr);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
  BeginWait(handle, WaitKind::Realtime, static_cast<double>(seconds), nullptr);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
  BeginWait(handle, WaitKind::EndOfFrame, 0.0, nullptr);
}
void NextFrame::await_suspend(Routine::Handle handle) const {
  BeginWait(handle, WaitKind::NextFrame, 0.0, nullptr);
}
void WaitUntil::await_suspend(Routine::Handle handle) const {
  BeginWait(handle, WaitKind::Until, 0.0, condition);
}

Coroutine Routines::Start(Routine routine, Behaviour* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (owner) {
    GameObject* go = owner->gameObject();
    if (!go->activeInHierarchy()) {
      Debug::LogError("Coroutine couldn't be started because the game object '" + go->name +
                      "' is inactive!");
      // The handle was already released from `routine`, so nothing else would free the frame.
      handle.destroy();
      return {};
    }
  }
  auto state = std::make_unique<RoutineState>();
  state->id = scheduler.nextId++;
  state->handle = handle;
  state->owner = owner;
  // Must be set before Resume, since the first await reads it.
  handle.promise().state = state.get();
  if (owner) ++owner->routineCount_;
  RoutineState* raw = state.get();
  // Copied because Resume may free the state. A routine that ends in its first run yields an empty
  // Coroutine.
  const std::uint64_t id = raw->id;
  scheduler.routines.emplace(id, std::move(state));
  Resume(raw);
  return IsRunning(Coroutine{id}) ? Coroutine{id} : Coroutine{};
}

void Routines::Stop(Coroutine handle) {
  auto it = scheduler.routines.find(handle.id);
  if (it == scheduler.routines.end()) return;
  // A frame may only be destroyed while suspended, so a routine stopping itself, directly or
  // through code it calls, is only marked; Resume erases it.
  if (it->second->running) {
    it->second->stopRequested = true;  // freed once it suspends
    return;
  }
  Erase(handle.id);
}

void Routines::StopAll(Behaviour* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  // Ids are gathered first, since Stop erases from the map being walked.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, s] : scheduler.routines) {
    if (s->owner == owner) ids.push_back(id);
  }
  for (std::uint64_t id : ids) Stop(Coroutine{id});
}

bool Routines::IsRunning(Coroutine handle) {
  auto it = scheduler.routines.find(handle.id);
  return it != scheduler.routines.end() && !it->second->stopRequested;
}

std::size_t Routines::Count() { return scheduler.routines.size(); }

// Reports how soon a routine may need resuming: at the next frame, or after the shortest remaining
// time in real seconds.
Routines::Wake Routines::NextWake() {
  Wake wake;
  for (const auto& [id, s] : scheduler.routines) {
    if (s->stopRequested) continue;
    switch (s->wait) {
      case WaitKind::NextFrame:
      case WaitKind::EndOfFrame:
      case WaitKind::Until:
        wake.nextFrame = true;
        break;
      case WaitKind::Realtime:
        wake.seconds =
            std::min(wake.seconds, s->waitSeconds - (Time::unscaledTime() - s->waitStart));
        break;
      case WaitKind::Seconds:
        // Converts scaled time to real time: 3 seconds left at scale 0.5 take 6. At scale 0 the
        // wait cannot end, so it adds nothing.
        if (Time::timeScale() > 0.0f) {
          wake.seconds = std::min(wake.seconds, (s->waitSeconds - (Time::time() - s->waitStart)) /
                                                    static_cast<double>(Time::timeScale()));
        }
        break;
      case WaitKind::None:
        break;
    }
  }
  // An overdue wait counts as due now.
  if (wake.seconds < 0.0) wake.seconds = 0.0;
  return wake;
}

void Routines::ResumeTimed() {
  struct Due {
    std::uint64_t id;
    std::uint64_t serial;
  };
  // Listed in start order. Routines started during the pass are not in the list and wait for a
  // later one.
  std::vector<Due> waiting;
  for (const auto& [id, s] : scheduler.routines) {
    if (s->wait != WaitKind::None && s->wait != WaitKind::EndOfFrame) {
      waiting.push_back({id, s->waitSerial});
    }
  }
  const std::int64_t frame = Time::frameCount();
  for (const Due& due : waiting) {
    auto it = scheduler.routines.find(due.id);
    if (it == scheduler.routines.end()) continue;
    RoutineState* s = it->second.get();
    if (s->running || s->stopRequested || s->waitSerial != due.serial || s->waitFrame >= frame ||
        OwnerPaused(*s)) {
      continue;
    }
    bool ready = false;
    switch (s->wait) {
      case WaitKind::Seconds:
        ready = Time::time() - s->waitStart >= s->waitSeconds;
        break;
      case WaitKind::Realtime:
        ready = Time::unscaledTime() - s->waitStart >= s->waitSeconds;
        break;
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Until:
        // A missing condition counts as met. One that throws leaves `ready` false, so it is asked
        // again in a later pass.
        Lifecycle::Call([&] { ready = !s->until || s->until(); });
        break;
      default:
        break;
    }
    // The condition may have stopped the routine.
    it = scheduler.routines.find(due.id);
    if (ready && it != scheduler.routines.end() && !it->second->stopRequested)
      Resume(it->second.get());
  }
}

// There is no frame check here: a wait begun earlier in the frame can end in the same frame. One
// begun during this pass is not in the list, so a loop on WaitForEndOfFrame advances once per
// pass.
void Routines::ResumeEndOfFrame() {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> waiting;
  for (const auto& [id, s] : scheduler.routines) {
    if (s->wait == WaitKind::EndOfFrame) waiting.emplace_back(id, s->waitSerial);
  }
  for (const auto& [id, serial] : waiting) {
    auto it = scheduler.routines.find(id);
    if (it == scheduler.routines.end()) continue;
    RoutineState* s = it->second.get();
    if (s->running || s->stopRequested || s->waitSerial != serial || OwnerPaused(*s)) continue;
    Resume(s);
  }
}

void Routines::Clear() {
  while (!scheduler.routines.empty()) Erase(scheduler.routines.begin()->first);
  // Restarts the id and serial counters at 1, after the loop has also erased routines started by
  // destructors.
  scheduler = Scheduler{};
}

}  // namespace Platform
