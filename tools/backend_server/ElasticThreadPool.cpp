/*
 * Queues tasks and runs them on threads that are started on demand and kept until shutdown; mutex_
 * guards the queue, the idle count and the thread list.
 */
#include "ElasticThreadPool.h"

#include <optional>

namespace BackendServer {

namespace {

thread_local std::optional<std::chrono::steady_clock::time_point> currentTaskQueuedAt;

}  // namespace

std::chrono::steady_clock::time_point ElasticThreadPool::CurrentTaskQueuedAt() {
  return currentTaskQueuedAt.value_or(std::chrono::steady_clock::now());
}

void ElasticThreadPool::enqueue(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({std::move(task), std::chrono::steady_clock::now()});
    // With one idle thread and two queued tasks, 1 < 2 starts another thread.
    if (idle_ < tasks_.size() && threads_.size() < maxThreads_) {
      threads_.emplace_back([this] { Work(); });
    }
  }
  wake_.notify_one();
}

void ElasticThreadPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
    --idle_;
    // An empty queue after the wait means stopping_ is set; queued tasks are still run first.
    if (tasks_.empty()) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    currentTaskQueuedAt = task.queuedAt;
    task.run();
    currentTaskQueuedAt.reset();
    lock.lock();
  }
}

void ElasticThreadPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Joining happens outside the lock, which the workers need to finish; a second call finds no
    // threads.
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

}  // namespace BackendServer
