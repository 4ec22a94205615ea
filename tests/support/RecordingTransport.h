#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/HttpTransport.h"

namespace TestSupport {

// Passes every request on to another transport and keeps a copy of it, so that a
// test can check what the game sent; counts the requests still unanswered.
class RecordingTransport : public Platform::IHttpTransport {
 public:
  explicit RecordingTransport(std::shared_ptr<Platform::IHttpTransport> inner)
      : inner_(std::move(inner)) {}

  void Post(Platform::HttpRequest request, Done done) override {
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    ++*unanswered_;
    // Counted as answered only once the answer has been handed on (to the main thread's
    // queue), so that a test waiting for quiet never sees neither.
    inner_->Post(std::move(request), [unanswered = unanswered_,
                                      done = std::move(done)](Platform::HttpResponse response) {
      done(std::move(response));
      --*unanswered;
    });
  }
  bool WaitIdle(std::chrono::milliseconds grace) override { return inner_->WaitIdle(grace); }

  int Unanswered() const { return *unanswered_; }
  std::vector<Platform::HttpRequest> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::shared_ptr<Platform::IHttpTransport> inner_;
  mutable std::mutex mutex_;
  std::vector<Platform::HttpRequest> requests_;
  // Shared with the answers, which may outlive this transport in the main-thread queue.
  std::shared_ptr<std::atomic<int>> unanswered_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace TestSupport
