#include <gtest/gtest.h>

#include <memory>

#include "platform/services/DesktopNotifications.h"
#include "player_services/LocalNotificationsController.h"
#include "progression/research/ResearchTestSupport.h"

namespace GameTests {
namespace {

using PlayerServices::LocalNotificationsController;

// The research slots over the real notification service.
class ResearchNotificationsTest : public ResearchSceneTest {
 protected:
  void SetUp() override {
    ResearchSceneTest::SetUp();
    service = std::make_shared<Platform::DesktopNotifications>(
        folder.Path() / Platform::DesktopNotifications::kFileName, nullptr);
    ResearchController::SetNotifications(std::make_shared<LocalNotificationsController>(service));
  }
  std::shared_ptr<Platform::DesktopNotifications> service;
};

// A research started with 60 s left is announced 75 s later by the clock; a new
// start of the main scene cancels it, so research already running announces
// itself only in the game.
TEST_F(ResearchNotificationsTest, RunningResearchIsAnnouncedOnceItsTimeIsUp) {
  LoadMainScene();
  Run(0, ResearchType::ReduceRodsCost, 60);
  EventsController::FireSetupNotification(Slot(0));
  ASSERT_EQ(service->Scheduled().size(), 1u);
  const auto& scheduled = service->Scheduled()[0];
  EXPECT_EQ(Slot(0)->NotificationId, scheduled.Id);
  EXPECT_EQ(scheduled.Notification.Title, "Research Complete");
  EXPECT_EQ(scheduled.Notification.Text, "Research Reduce Rod Cost complete!");
  EXPECT_EQ(scheduled.Notification.FireTime.Ticks,
            now.Ticks + 75 * Platform::DateTime::kTicksPerSecond);

  LoadMainScene();
  EXPECT_TRUE(service->Scheduled().empty());
}

}  // namespace
}  // namespace GameTests
