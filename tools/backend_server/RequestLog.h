#pragma once

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServerClock.h"

namespace BackendServer {

// The API requests the server received, newest last, for tests to assert on.
// It keeps the path, the time and the names of the headers: never a body or a
// header's value, so nothing secret is kept.
class RequestLog {
 public:
  static constexpr size_t kCapacity = 10000;

  void Add(std::string path, UnixMs time, std::vector<std::string> headerNames);
  // {"Requests":[{"Path","Time","HeaderNames"}]}.
  nlohmann::json ToJson() const;

 private:
  struct Entry {
    std::string path;
    UnixMs time;
    std::vector<std::string> headerNames;
  };
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
};

}  // namespace BackendServer
