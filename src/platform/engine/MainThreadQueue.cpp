#include "platform/engine/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/EngineState.h"
#include "platform/engine/Lifecycle.h"

namespace Platform {
namespace {

EngineState::Queue& State() { return engineState.queue; }

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  state.queued.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
  auto& state = State();
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(state.mutex);
    if (state.queued.empty()) return 0;
    batch.swap(state.running);
    batch.swap(state.queued);
  }
  for (auto& work : batch) {
    Lifecycle::Call(work);  // game code: what it throws is logged
    work = nullptr;         // frees what it held before the next one runs
  }
  const std::size_t count = batch.size();
  batch.clear();
  const std::lock_guard lock(state.mutex);
  if (state.running.capacity() < batch.capacity()) state.running.swap(batch);
  return count;
}

std::size_t MainThreadQueue::Count() {
  auto& state = State();
  const std::lock_guard lock(state.mutex);
  return state.queued.size();
}

void MainThreadQueue::Clear() {
  std::vector<std::function<void()>> dropped;
  {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    dropped.swap(state.queued);
  }
  // Destroyed outside the lock: what they hold may post again.
}

}  // namespace Platform
