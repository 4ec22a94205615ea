#include <gtest/gtest.h>

#include <memory>

#include "platform/services/DesktopNotifications.h"
#include "player_services/LocalNotificationsController.h"
#include "progression/Ports.h"
#include "progression/research/ResearchTestSupport.h"
#include "support/Ports.h"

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
    TestSupport::SetPort(&Progression::Ports::notifications,
                         std::make_shared<LocalNotificationsController>(service));
  }
  std::shared_ptr<Platform::DesktopNotifications> service;
};

// A research is announced 15 s after its time is up by the clock, which runs at the
// research-speed factor: 60 s at factor 1 after 75 s, 600 s at factor 2 after 315 s.
// A new start of the main scene cancels every notification and schedules each
// running research again, due from what is left after the time away.
TEST_F(ResearchNotificationsTest, RunningResearchIsAnnouncedOnceItsTimeIsUpAlsoAfterARestart) {
  struct Case {
    float speedLevel;
    float left;
    double due;
    double away;
    double dueAfterRestart;
  };
  for (const Case c : {Case{0, 60, 75, 30, 45}, Case{20, 600, 315, 100, 215}}) {
    SCOPED_TRACE(c.speedLevel);
    SaveGameController::GetResearch()->ResearchUpgrades->ResearchSpeed = c.speedLevel;
    SaveGameController::savedGame->LastTimePlayed = now;
    LoadMainScene();
    Run(0, ResearchType::ReduceRodsCost, c.left);
    EventsController::FireSetupNotification(Slot(0));
    ASSERT_EQ(service->Scheduled().size(), 1u);
    const auto scheduled = service->Scheduled()[0];
    EXPECT_EQ(Slot(0)->NotificationId, scheduled.Id);
    EXPECT_EQ(scheduled.Notification.Title, "Research Complete");
    EXPECT_EQ(scheduled.Notification.Text, "Research Reduce Rod Cost complete!");
    EXPECT_EQ(scheduled.Notification.FireTime.Ticks, now.AddSeconds(c.due).Ticks);

    // Saved, then started again after `away` seconds.
    SaveGameController::savedGame->LastTimePlayed = now;
    now = now.AddSeconds(c.away);
    LoadMainScene();
    ASSERT_EQ(service->Scheduled().size(), 1u);
    const auto again = service->Scheduled()[0];
    EXPECT_NE(again.Id, scheduled.Id);
    EXPECT_EQ(Slot(0)->NotificationId, again.Id);
    EXPECT_EQ(again.Notification.Text, "Research Reduce Rod Cost complete!");
    EXPECT_EQ(again.Notification.FireTime.Ticks, now.AddSeconds(c.dueAfterRestart).Ticks);
    Run(0, ResearchType::EMPTY, 0);
  }
}

}  // namespace
}  // namespace GameTests
