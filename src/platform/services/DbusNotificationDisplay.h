#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/DesktopNotifications.h"

namespace Platform {

// Shows notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus, spoken with sd-bus). The calls
// run on a thread of its own, so a slow or missing service never holds up a frame.
// When there is no session bus or no service, that is logged once and the
// notifications that follow are dropped (DesktopNotifications has logged them).
// Texts go as plain text; when the service reads markup in the body, the body's
// markup characters are escaped. Built without sd-bus, it only logs.
class DbusNotificationDisplay final : public INotificationDisplay {
 public:
  static constexpr const char* kAppName = "Ovrelux";
  // Notifications still waiting beyond this are dropped.
  static constexpr std::size_t kMostWaiting = 16;

  DbusNotificationDisplay();
  // Waits for the call under way (a few seconds at most), drops the rest.
  ~DbusNotificationDisplay() override;
  DbusNotificationDisplay(const DbusNotificationDisplay&) = delete;
  DbusNotificationDisplay& operator=(const DbusNotificationDisplay&) = delete;

  void Show(const std::string& title, const std::string& text) override;

  // "&", "<" and ">" as the markup entities.
  static std::string EscapeMarkup(const std::string& text);

 private:
  struct Waiting {
    std::string title;
    std::string text;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Waiting> waiting_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace Platform
