/*
 * Checks how long a toast lives, where it hangs and how it is pooled, by showing toasts through
 * the notification service in a running shell scene. A toast's age follows scaled time, so the
 * tests change the time scale or pause the game and then count frames of 1/64 second. Toasts go
 * back to the object pool instead of being destroyed, which is why a test may still look at one
 * after it has gone.
 */
#include <gtest/gtest.h>

#include "core/notifications/InGameNotificationController.h"
#include "core/notifications/InGameNotificationPrefab.h"
#include "core/shell/ShellFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"

namespace {

using Core::InGameNotificationController;
using Core::InGameNotificationPrefab;
using Platform::ObjectPool;
using ShellTests::GameController;

class ToastTest : public ShellTests::ShellTest {
 protected:
  InGameNotificationPrefab* Show(std::string_view text) {
    return InGameNotificationController::Instance->ShowNotification(text);
  }
  // Counts all children of the safe area, so the expected zero also means that nothing else hangs
  // there.
  static std::size_t ToastsShown() { return GameController::Instance->safeArea->childCount(); }
};

TEST_F(ToastTest, AToastShowsUnderThePopUpRootForTwoAndAHalfSecondsOfScaledTime) {
  struct Case {
    float timeScale;
    int framesShown;  // frames of 1/64 s that it is still there after
  };
  // 2.5 seconds are 160 frames of 1/64 second; at a quarter of the speed each frame adds 1/256
  // second, which makes 640. The toast is still there after that many frames and gone one frame
  // later.
  for (const Case& c : {Case{1, 160}, Case{0.25f, 640}}) {
    SCOPED_TRACE(c.timeScale);
    LoadMainScene();
    Platform::Time::SetTimeScale(c.timeScale);
    Frames(1);
    InGameNotificationPrefab* toast = Show("Research complete!");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->parent(), GameController::Instance->safeArea);
    EXPECT_EQ(toast->displayText->text(), "Research complete!");
    Frames(c.framesShown);
    EXPECT_TRUE(ObjectPool::IsSpawned(toast->gameObject()));
    Frames(1);
    EXPECT_FALSE(ObjectPool::IsSpawned(toast->gameObject()));
    EXPECT_EQ(ToastsShown(), 0u);
    EXPECT_EQ(toast->displayText->text(), "");
  }
}

TEST_F(ToastTest, AToastStaysWhileTheGameIsPausedAndTwoToastsLiveSideBySide) {
  LoadMainScene();
  Frames(1);
  Platform::Application::NotifyPause(true);  // time scale 0
  InGameNotificationPrefab* first = Show("one");
  // About 15.6 seconds of real frame time, far more than a toast's life, but none of it counts at
  // time scale 0.
  Frames(1000);
  EXPECT_TRUE(ObjectPool::IsSpawned(first->gameObject()));
  Platform::Application::NotifyPause(false);
  Frames(1);  // the first frame at time scale 1 again
  Frames(80);
  InGameNotificationPrefab* second = Show("two");
  EXPECT_EQ(ToastsShown(), 2u);
  // The first toast has now seen 1 + 80 + 80 = 161 frames since the pause ended, one more than it
  // outlasts; the second has seen 80.
  Frames(80);
  EXPECT_FALSE(ObjectPool::IsSpawned(first->gameObject()));
  EXPECT_TRUE(ObjectPool::IsSpawned(second->gameObject()));
  EXPECT_EQ(second->displayText->text(), "two");
}

TEST_F(ToastTest, ReturningEveryPooledObjectClearsTheToastAndAReusedOneStartsAFreshLife) {
  LoadMainScene();
  Frames(1);
  InGameNotificationPrefab* toast = Show("going");
  Frames(100);
  ObjectPool::DespawnAll();
  EXPECT_EQ(toast->displayText->text(), "");
  EXPECT_EQ(ToastsShown(), 0u);

  InGameNotificationPrefab* again = Show("back");
  EXPECT_EQ(again, toast);  // the pooled toast is reused
  // If the 100 frames of the first life still counted, the toast would be gone after 61 of these.
  Frames(160);
  EXPECT_TRUE(ObjectPool::IsSpawned(again->gameObject()));
}

TEST_F(ToastTest, TheServiceOutlivesTheMainSceneAndShowsNothingWithoutAShell) {
  LoadMainScene();
  InGameNotificationController* service = InGameNotificationController::Instance;
  ASSERT_NE(service, nullptr);
  LoadMainScene();
  EXPECT_EQ(InGameNotificationController::Instance, service);

  // An empty scene takes the shell away, so the service has no safe area to put a toast under.
  Platform::SceneManager::RegisterScene("Other", [](Platform::Scene&) {});
  Platform::SceneManager::LoadScene("Other");
  EXPECT_EQ(InGameNotificationController::Instance, service);
  TestSupport::LogCapture log;
  EXPECT_EQ(service->ShowNotification("nowhere"), nullptr);
  EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
  EXPECT_EQ(ObjectPool::spawnedCount(), 0u);
}

}  // namespace
