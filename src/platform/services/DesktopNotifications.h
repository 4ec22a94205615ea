#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace Platform {

// A channel that notifications are sent on, as the phone's notification service
// has them. The desktop shows every channel alike; the settings are kept as given.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 3;  // "default" on the phone's 0..5 scale
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  bool CanBypassDnd = false;
};

// A notification to show at FireTime (UTC). Title and text are plain text: any
// rich-text tag is taken out before the notification is kept.
struct DeviceNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime FireTime;
};

struct ScheduledNotification {
  std::int32_t Id = 0;
  std::string ChannelId;
  DeviceNotification Notification;
};

// Shows one notification on the desktop. Show must return at once (the real one
// hands the work to a thread of its own); it never throws.
class INotificationDisplay {
 public:
  virtual ~INotificationDisplay() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

// The desktop's stand-in for the phone's notification service. The phone keeps
// scheduled notifications and shows them when they are due, whether the game runs
// or not; here they are kept in a small JSON file in the data folder, and ShowDue
// (called every frame while the game runs, and once at start for those that came
// due while it was closed) shows each one once it is due: it is taken out of the
// file first, then logged, then handed to the display, if there is one. So a
// notification is shown at most once, even when the game stops right after.
//
// A file that cannot be read is logged and set aside; the service then starts
// empty (the game registers its channel again and has cancelled its notifications
// at every start anyway). Not thread-safe: the main thread uses it.
class DesktopNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";
  // Bounds on what the file holds, so that it stays small whatever asks.
  static constexpr std::size_t kMostChannels = 16;
  static constexpr std::size_t kMostScheduled = 64;
  static constexpr std::size_t kLongestText = 1000;

  // `display` may be null: due notifications are then only logged.
  DesktopNotifications(std::filesystem::path file, std::shared_ptr<INotificationDisplay> display);

  const std::vector<NotificationChannel>& GetNotificationChannels() const { return channels_; }
  // Adds the channel, or replaces the one with its id.
  void RegisterNotificationChannel(NotificationChannel channel);
  // Keeps the notification until it is due and returns its id (1, 2, ... and on,
  // across runs). An unknown channel, or a full schedule (the earliest-due one
  // makes room), is logged; the notification is kept all the same.
  std::int32_t SendNotification(DeviceNotification notification, const std::string& channelId);
  // An id that is not scheduled (shown, cancelled, never given) is ignored.
  void CancelNotification(std::int32_t id);
  void CancelAllScheduledNotifications();
  // Shows every notification due at `now`, earliest first; returns how many.
  int ShowDue(DateTime now);

  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void Store() const;

  std::filesystem::path file_;
  std::shared_ptr<INotificationDisplay> display_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::int32_t nextId_ = 1;
};

}  // namespace Platform
