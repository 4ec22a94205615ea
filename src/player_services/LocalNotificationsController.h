#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/DesktopNotifications.h"
#include "progression/research/ILocalNotifications.h"

namespace PlayerServices {

// The game's device notifications: its one channel and the "Research Complete"
// notifications that the research slots schedule and cancel, over the desktop
// notification service.
class LocalNotificationsController final : public Progression::ILocalNotifications {
 public:
  static inline const std::string channelId = "ovrelux_noti";

  explicit LocalNotificationsController(std::shared_ptr<Platform::DesktopNotifications> service);

  void Setup() override;
  std::int32_t ScheduleNotification(std::string_view researchName, float showTimeSeconds) override;
  void CancelNotification(std::int32_t id) override;

  // Registers the channel when it is missing, then cancels every scheduled
  // notification: research already running announces itself only in the game.
  void SetupAndroidNotifications();
  bool IsChannelCreated() const;
  // Due `showTimeSeconds` from now (a negative or unreadable time: now).
  std::int32_t ScheduleAndroidNotification(std::string_view researchName, float showTimeSeconds);

  // The channel and the research notification as the game sends them.
  static Platform::NotificationChannel Channel();
  static Platform::DeviceNotification ResearchNotification(std::string_view researchName,
                                                           Platform::DateTime fireTime);

  Platform::DesktopNotifications& service() { return *service_; }

 private:
  std::shared_ptr<Platform::DesktopNotifications> service_;
};

}  // namespace PlayerServices
