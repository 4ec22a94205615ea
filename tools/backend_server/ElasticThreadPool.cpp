/*
 * Hands queued tasks to worker threads that are added on demand. Workers run tasks outside the
 * lock, and shutdown lets them drain the queue before it joins them.
 */
#include "ElasticThreadPool.h"

namespace BackendServer {

void ElasticThreadPool::enqueue(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // A notified worker still counts as idle until it retakes the lock, so idle_ is compared with
    // the queue length: one idle worker and two queued tasks start a thread.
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
    // An empty queue gets past the wait only when stopping, so queued tasks run first.
    if (tasks_.empty()) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

void ElasticThreadPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

}  // namespace BackendServer
