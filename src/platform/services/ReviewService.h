#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

namespace Platform {

// What a review-flow request gives: an error code (0 when none) and the flow to
// launch.
struct ReviewFlowRequest {
  int errorCode = 0;
  int flowId = 0;
};

// The desktop's stand-in for the store's in-app review flow: the desktop has no
// store that rates the game, so a request is answered (on the next drain of the
// main-thread queue) with a flow, and launching it is counted and recorded, one JSON
// object a line ({"Time": ..., "Review": "offered", "Flow": N}), in a local file
// where a player or tester can look (when the service has one), nothing more.
class ReviewService {
 public:
  static constexpr const char* kFileName = "review.jsonl";
  // The file is not written beyond this; what comes after is dropped.
  static constexpr std::uintmax_t kLargestFile = 1u << 16;

  // Answers with this error code instead (tests of a failed request).
  explicit ReviewService(int requestErrorCode = 0) : requestErrorCode_(requestErrorCode) {}
  // Records the launched flows in `file`.
  explicit ReviewService(std::filesystem::path file) : file_(std::move(file)) {}

  void RequestReviewFlow(std::function<void(ReviewFlowRequest)> done);
  void LaunchReviewFlow(const ReviewFlowRequest& flow);

  int requests() const { return requests_; }
  int launches() const { return launches_; }

 private:
  std::filesystem::path file_;
  int requestErrorCode_ = 0;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace Platform
