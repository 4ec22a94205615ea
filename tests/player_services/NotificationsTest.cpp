#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/DbusNotificationDisplay.h"
#include "platform/services/DesktopNotifications.h"
#include "player_services/LocalNotificationsController.h"
#include "support/TemporaryFolder.h"

namespace PlayerServicesTests {
namespace {

using Platform::DateTime;
using Platform::DesktopNotifications;
using PlayerServices::LocalNotificationsController;

struct RecordingDisplay : Platform::INotificationDisplay {
  struct Shown {
    std::string title;
    std::string text;
  };
  void Show(const std::string& title, const std::string& text) override {
    shown.push_back({title, text});
  }
  std::vector<Shown> shown;
};

// The service over a file in a temporary folder, with a clock only the test moves.
// Restart() is a new run of the game: a new service over the same file.
class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::StaticRegistry::ResetAll();
    Platform::WallClock::Set([this] { return now; });
    Restart();
  }
  void TearDown() override { Platform::WallClock::Reset(); }

  void Restart() {
    display = std::make_shared<RecordingDisplay>();
    service = std::make_shared<DesktopNotifications>(file(), display);
    controller = std::make_unique<LocalNotificationsController>(service);
  }
  std::filesystem::path file() const { return folder.Path() / DesktopNotifications::kFileName; }

  TestSupport::TemporaryFolder folder;
  DateTime now = DateTime::FromUnixSeconds(1'750'000'000);
  std::shared_ptr<RecordingDisplay> display;
  std::shared_ptr<DesktopNotifications> service;
  std::unique_ptr<LocalNotificationsController> controller;
};

// The set-up registers the channel only when it is missing (a channel of that id
// already there is kept as it is), and cancels every scheduled notification, also
// those of an earlier run.
TEST_F(NotificationsTest, SetupRegistersTheChannelOnceAndCancelsEverything) {
  controller->Setup();
  ASSERT_EQ(service->GetNotificationChannels().size(), 1u);
  const auto& channel = service->GetNotificationChannels()[0];
  EXPECT_EQ(channel.Id, "ovrelux_noti");
  EXPECT_EQ(channel.Name, "Default Channel");
  EXPECT_EQ(channel.Description, "Generic notifications");
  EXPECT_EQ(channel.Importance, 3);
  EXPECT_FALSE(channel.CanShowBadge || channel.EnableLights || channel.EnableVibration ||
               channel.CanBypassDnd);

  controller->ScheduleNotification("Cooling", 100);
  controller->ScheduleNotification("Health", 200);
  auto renamed = LocalNotificationsController::Channel();
  renamed.Name = "Renamed by the player";
  service->RegisterNotificationChannel(renamed);

  Restart();
  EXPECT_EQ(service->Scheduled().size(), 2u);
  controller->Setup();
  EXPECT_TRUE(service->Scheduled().empty());
  ASSERT_EQ(service->GetNotificationChannels().size(), 1u);
  EXPECT_EQ(service->GetNotificationChannels()[0].Name, "Renamed by the player");

  now = now.AddSeconds(1000);
  Restart();
  EXPECT_EQ(service->ShowDue(now), 0);
  EXPECT_TRUE(display->shown.empty());
}

// 60 s of research left are scheduled with the 15 s margin: due 75 s later, with
// the notification's exact texts and icons, on the game's channel.
TEST_F(NotificationsTest, ScheduleKeepsTheNotificationUntilItsTime) {
  controller->Setup();
  const std::int32_t id = controller->ScheduleNotification("Heat Reduction", 60.0f + 15.0f);
  ASSERT_EQ(service->Scheduled().size(), 1u);
  const auto& scheduled = service->Scheduled()[0];
  EXPECT_EQ(scheduled.Id, id);
  EXPECT_EQ(scheduled.ChannelId, "ovrelux_noti");
  EXPECT_EQ(scheduled.Notification.Title, "Research Complete");
  EXPECT_EQ(scheduled.Notification.Text, "Research Heat Reduction complete!");
  EXPECT_EQ(scheduled.Notification.SmallIcon, "icon_0");
  EXPECT_EQ(scheduled.Notification.LargeIcon, "icon_1");
  EXPECT_EQ(scheduled.Notification.FireTime.Ticks, now.Ticks + 75 * DateTime::kTicksPerSecond);

  EXPECT_EQ(service->ShowDue(now.AddSeconds(74.9)), 0);
  EXPECT_EQ(service->ShowDue(now.AddSeconds(75)), 1);
  ASSERT_EQ(display->shown.size(), 1u);
  EXPECT_EQ(display->shown[0].title, "Research Complete");
  EXPECT_EQ(display->shown[0].text, "Research Heat Reduction complete!");
  EXPECT_EQ(service->ShowDue(now.AddSeconds(1000)), 0);
}

// Cancelling takes exactly that notification out; an id that was shown, cancelled
// already or never given changes nothing.
TEST_F(NotificationsTest, CancellingAnUnknownIdIsHarmless) {
  controller->Setup();
  const auto first = controller->ScheduleNotification("A", 10);
  const auto second = controller->ScheduleNotification("B", 20);
  controller->CancelNotification(first);
  controller->CancelNotification(first);
  controller->CancelNotification(12345);
  controller->CancelNotification(-1);
  ASSERT_EQ(service->Scheduled().size(), 1u);
  EXPECT_EQ(service->Scheduled()[0].Id, second);
  EXPECT_EQ(service->ShowDue(now.AddSeconds(30)), 1);
  controller->CancelNotification(second);
  EXPECT_EQ(display->shown.size(), 1u);
}

// A notification that came due while the game was closed is shown at the next
// start, once: the run after that shows nothing again. Ids go on across runs.
TEST_F(NotificationsTest, ADueNotificationSurvivesARestartAndIsShownOnce) {
  controller->Setup();
  const auto id = controller->ScheduleNotification("Cooling", 30);
  service.reset();
  controller.reset();

  now = now.AddSeconds(3600);
  Restart();
  EXPECT_EQ(service->ShowDue(now), 1);
  ASSERT_EQ(display->shown.size(), 1u);
  EXPECT_EQ(display->shown[0].text, "Research Cooling complete!");

  Restart();
  EXPECT_EQ(service->ShowDue(now), 0);
  EXPECT_TRUE(display->shown.empty());
  EXPECT_GT(controller->ScheduleNotification("Health", 30), id);
}

// The texts are plain: tags and control characters go, whatever the caller gave;
// for a desktop service that reads markup the body is escaped.
TEST_F(NotificationsTest, TextsHoldNoTags) {
  controller->Setup();
  controller->ScheduleNotification("<b>Heat</b> <color=#FF0000>&</color> Cold\x07", 0);
  ASSERT_EQ(service->ShowDue(now), 1);
  EXPECT_EQ(display->shown[0].text, "Research Heat & Cold complete!");
  EXPECT_EQ(Platform::DbusNotificationDisplay::EscapeMarkup("a <b> & c"), "a &lt;b&gt; &amp; c");
}

// Time left that cannot be read is due at once rather than never or in the past.
TEST_F(NotificationsTest, UnreadableTimesAreDueNow) {
  controller->Setup();
  for (const float seconds : {-5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    controller->ScheduleNotification("A", seconds);
    EXPECT_EQ(service->Scheduled().back().Notification.FireTime.Ticks, now.Ticks);
  }
  controller->ScheduleNotification("A", std::numeric_limits<float>::infinity());
  EXPECT_EQ(service->Scheduled().back().Notification.FireTime.Ticks, DateTime::kMaxTicks);
}

// A damaged file is set aside with a warning; the game goes on without it and
// writes a good one again.
TEST_F(NotificationsTest, ADamagedFileIsSetAside) {
  for (const char* damage : {"{not json", R"({"Version":1,"NextId":1,"Channels":[]})",
                             R"({"Version":9,"NextId":1,"Channels":[],"Scheduled":[]})"}) {
    std::ofstream(file(), std::ios::trunc) << damage;
    Restart();
    EXPECT_TRUE(service->Scheduled().empty()) << damage;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "notifications.json.unreadable"));
    controller->Setup();
    controller->ScheduleNotification("A", 10);
    Restart();
    EXPECT_EQ(service->Scheduled().size(), 1u) << damage;
  }
}

}  // namespace
}  // namespace PlayerServicesTests
