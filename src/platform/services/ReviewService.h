#pragma once

#include <functional>

namespace Platform {

// What a review-flow request gives: an error code (0 when none) and the flow to
// launch.
struct ReviewFlowRequest {
  int errorCode = 0;
  int flowId = 0;
};

// The desktop's stand-in for the store's in-app review flow: the desktop has no
// store that rates the game, so a request is answered (on the next drain of the
// main-thread queue) with a flow, and launching it is recorded in the log and
// counted, nothing more.
class ReviewService {
 public:
  // Answers with this error code instead (tests of a failed request).
  explicit ReviewService(int requestErrorCode = 0) : requestErrorCode_(requestErrorCode) {}

  void RequestReviewFlow(std::function<void(ReviewFlowRequest)> done);
  void LaunchReviewFlow(const ReviewFlowRequest& flow);

  int requests() const { return requests_; }
  int launches() const { return launches_; }

 private:
  int requestErrorCode_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace Platform
