/*
 * Answers review requests through the main-thread queue and appends each launched flow to a local
 * file, if one is set, while it has room.
 */
#include "platform/services/ReviewService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace Platform {

void ReviewService::RequestReviewFlow(std::function<void(ReviewFlowRequest)> done) {
  ++requests_;
  // The flow id is the count just raised, so the first request gets flow 1.
  const ReviewFlowRequest answer{requestErrorCode_, requests_};
  MainThreadQueue::Post([done = std::move(done), answer] {
    if (done) done(answer);
  });
}

void ReviewService::LaunchReviewFlow(const ReviewFlowRequest& flow) {
  ++launches_;
  Debug::Log("The store review was offered (flow " + std::to_string(flow.flowId) +
             "); the desktop has no store to rate the game in.");
  if (file_.empty()) return;
  const std::string line = nlohmann::ordered_json{
      {"Time", DateTime::UtcNow().ToIsoString()},
      {"Review", "offered"},
      {"Flow", flow.flowId}}.dump();
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  // A missing file sets `error`, which skips the limit and lets the append create it. At 65,466
  // bytes, a 70-byte line plus its newline would make 65,537, over 65,536, so it is dropped.
  if (!error && size + line.size() + 1 > kLargestFile) return;
  std::ofstream out(file_, std::ios::app);
  out << line << '\n';
  if (!out.flush())
    Debug::LogWarning("The review prompt could not be recorded in " + file_.string());
}

}  // namespace Platform
