/*
 * Keeps a copy of the engine's log messages in memory by subscribing on construction and
 * unsubscribing on destruction, so that tests can count or search them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace TestSupport {

// Records every message of the engine's log while it lives.
class LogCapture {
 public:
  struct Entry {
    std::string message;
    Platform::LogType type;
  };

  LogCapture() {
    // The callback holds `this`, so the object must stay at one address, which the deleted copies
    // ensure, and must unsubscribe before entries_ is gone.
    id_ = Platform::Debug::Subscribe(
        [this](const std::string& message, const std::string&, Platform::LogType type) {
          entries_.push_back({message, type});
        });
  }
  ~LogCapture() { Platform::Debug::Unsubscribe(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  int Count(Platform::LogType type) const {
    int count = 0;
    for (const auto& entry : entries_) count += entry.type == type;
    return count;
  }
  bool AnyContains(const std::string& text) const {
    for (const auto& entry : entries_) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int id_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace TestSupport
