/*
 * Turns a research name and a delay in seconds into a notification on one fixed channel of the
 * desktop notification service. Setup has to come before scheduling: it makes sure the channel
 * exists, and its blanket cancel would drop whatever was scheduled earlier. The controller keeps
 * no list of its own, so a caller needs the id returned by scheduling to cancel a notification
 * later.
 */
#include "player_services/LocalNotificationsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace PlayerServices {

LocalNotificationsController::LocalNotificationsController(
    std::shared_ptr<Platform::DesktopNotifications> service)
    : service_(std::move(service)) {}

void LocalNotificationsController::Setup() { SetupAndroidNotifications(); }

std::int32_t LocalNotificationsController::ScheduleNotification(std::string_view researchName,
                                                                float showTimeSeconds) {
  return ScheduleAndroidNotification(researchName, showTimeSeconds);
}

void LocalNotificationsController::CancelNotification(std::int32_t id) {
  service_->CancelNotification(id);
}

// May run repeatedly: a channel already listed is not registered twice, but each run still empties
// the schedule.
void LocalNotificationsController::SetupAndroidNotifications() {
  if (!IsChannelCreated()) service_->RegisterNotificationChannel(Channel());
  service_->CancelAllScheduledNotifications();
}

bool LocalNotificationsController::IsChannelCreated() const {
  // An empty channel list gives false, so a first setup registers the channel.
  const auto& channels = service_->GetNotificationChannels();
  return std::any_of(channels.begin(), channels.end(),
                     [](const Platform::NotificationChannel& c) { return c.Id == channelId; });
}

std::int32_t LocalNotificationsController::ScheduleAndroidNotification(
    std::string_view researchName, float showTimeSeconds) {
  // Kept on the UTC clock, so that a change of the local time zone or summer time
  // does not move a notification that is already scheduled.
  const Platform::DateTime now = Platform::DateTime::UtcNow();
  const double seconds = static_cast<double>(showTimeSeconds);
  // This stays the result for zero, negative and NaN delays, since NaN fails both comparisons
  // below.
  Platform::DateTime due = now;
  if (std::isinf(seconds) && seconds > 0) {
    due = Platform::DateTime::MaxValue();
  } else if (seconds > 0) {
    const double ticks = std::nearbyint(seconds * Platform::DateTime::kTicksPerSecond);
    const double room = static_cast<double>(Platform::DateTime::kMaxTicks - now.Ticks);
    // Compared as doubles before the cast, because converting a double outside the int64 range is
    // undefined and the sum could pass kMaxTicks. A delay that reaches the remaining room is
    // clamped to MaxValue; a shorter one, such as 90 seconds, adds 90 * kTicksPerSecond ticks to
    // now.
    due = ticks >= room ? Platform::DateTime::MaxValue()
                        : Platform::DateTime{now.Ticks + static_cast<std::int64_t>(ticks)};
  }
  return service_->SendNotification(ResearchNotification(researchName, due), channelId);
}

Platform::NotificationChannel LocalNotificationsController::Channel() {
  Platform::NotificationChannel channel;
  // Must stay the id that IsChannelCreated looks for and SendNotification is given, or setup would
  // not recognise its own channel.
  channel.Id = channelId;
  channel.Name = "Default Channel";
  channel.Description = "Generic notifications";
  channel.Importance = 3;
  channel.CanShowBadge = false;
  channel.EnableLights = false;
  channel.EnableVibration = false;
  channel.CanBypassDnd = false;
  return channel;
}

Platform::DeviceNotification LocalNotificationsController::ResearchNotification(
    std::string_view researchName, Platform::DateTime fireTime) {
  Platform::DeviceNotification notification;
  notification.Title = "Research Complete";
  notification.Text = "Research " + std::string(researchName) + " complete!";
  notification.SmallIcon = "icon_0";
  notification.LargeIcon = "icon_1";
  notification.FireTime = fireTime;
  return notification;
}

}  // namespace PlayerServices
