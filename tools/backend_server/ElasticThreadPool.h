#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace BackendServer {

// The HTTP server's connection workers. The library serves one connection per
// thread for as long as it is kept alive, so a fixed small pool would make the
// two-hundredth client wait for the first to leave, and a few held (hanging)
// requests would stall everyone. This pool starts a thread whenever no thread is
// idle, up to `maxThreads`; beyond that, connections wait their turn.
class ElasticThreadPool : public httplib::TaskQueue {
 public:
  explicit ElasticThreadPool(size_t maxThreads) : maxThreads_(maxThreads) {}
  ~ElasticThreadPool() override { shutdown(); }

  void enqueue(std::function<void()> task) override;
  // Runs the tasks already queued, then joins every thread.
  void shutdown() override;

  // When the task running on the calling thread was queued: the server queues a
  // connection as it accepts it. The present moment off a pool's thread.
  static std::chrono::steady_clock::time_point CurrentTaskQueuedAt();

 private:
  struct Task {
    std::function<void()> run;
    std::chrono::steady_clock::time_point queuedAt;
  };

  void Work();

  const size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace BackendServer
