/*
 * Keeps the latest requests in a bounded queue under a mutex and renders them as JSON on demand.
 */
#include "RequestLog.h"

namespace BackendServer {

void RequestLog::Add(std::string path, UnixMs time, std::vector<std::string> headerNames) {
  std::lock_guard lock(mutex_);
  // At capacity the oldest entry makes room, so the log never holds more than kCapacity entries.
  if (entries_.size() == kCapacity) entries_.pop_front();
  entries_.push_back({std::move(path), time, std::move(headerNames)});
}

nlohmann::json RequestLog::ToJson() const {
  std::lock_guard lock(mutex_);
  nlohmann::json requests = nlohmann::json::array();
  for (const auto& entry : entries_) {
    requests.push_back(
        {{"Path", entry.path}, {"Time", IsoTime(entry.time)}, {"HeaderNames", entry.headerNames}});
  }
  return nlohmann::json{{"Requests", std::move(requests)}};
}

}  // namespace BackendServer
