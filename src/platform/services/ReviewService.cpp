/*
 * Answers review requests through the main-thread queue and counts requests and launches.
 */
#include "platform/services/ReviewService.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace Platform {

void ReviewService::RequestReviewFlow(std::function<void(ReviewFlowRequest)> done) {
  ++requests_;
  // The flow id is the running request count, so the first is 1. The answer is copied into the
  // posted work, which therefore does not need the service to live on.
  const ReviewFlowRequest answer{requestErrorCode_, requests_};
  MainThreadQueue::Post([done = std::move(done), answer] {
    if (done) done(answer);
  });
}

void ReviewService::LaunchReviewFlow(const ReviewFlowRequest& flow) {
  ++launches_;
  Debug::Log("The store review was offered (flow " + std::to_string(flow.flowId) +
             "); the desktop has no store to rate the game in.");
}

}  // namespace Platform
