#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/loading/SceneController.h"
#include "core/models/PlayerDailyReward.h"
#include "game/BackendGameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UI.h"
#include "player_services/daily_reward/DailyRewardController.h"

namespace GameTests {
namespace {

using PlayerServices::DailyRewardController;
constexpr const char* kClaim = "safeArea/DailyReward/Panel/Claim";
constexpr std::int64_t kDay = DailyRewardController::kTicksPerDay;

bool Active(const char* path) {
  Platform::GameObject* object = Platform::UI::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

class DailyCalendarGameTest : public BackendGameTest {
 protected:
  static std::int64_t& NextCheck() {
    return SaveGameController::savedGame->PlayerDailyReward->NextCheckTime;
  }

  // Starts the main scene again and waits until it has read the backend's time;
  // returns that time.
  Platform::DateTime Reload() {
    // The scene before the reload holds the time it read; it must not count.
    if (DailyRewardController::Instance != nullptr) {
      DailyRewardController::Instance->currentTime = Platform::DateTime::MinValue();
    }
    Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
    EXPECT_TRUE(FramesUntil([] {
      return DailyRewardController::Instance != nullptr &&
             DailyRewardController::Instance->currentTime != Platform::DateTime::MinValue();
    })) << "no server time";
    Platform::Engine::RunFrame(kFrame);
    return DailyRewardController::Instance != nullptr ? DailyRewardController::Instance->currentTime
                                                      : Platform::DateTime::MinValue();
  }

  void Claim() {
    ASSERT_TRUE(Active(kClaim));
    ASSERT_TRUE(Platform::UI::Click(kClaim));
    Platform::Engine::RunFrame(kFrame);
    ASSERT_FALSE(Active(kClaim));
  }

  void SetServerTime(Platform::DateTime time) {
    ASSERT_TRUE(server.Admin("SetServerTime", {{"Time", time.ToIsoString()}}).is_object());
  }
};

// A claim while the backend's clock runs ahead (at the largest date, or only 25 hours
// ahead) leaves a next check of at most one day after that clock, within the largest
// date; once the clock is right again the saved check is brought back to a day after
// it, so the calendar opens a day later instead of never or two days later.
TEST_F(DailyCalendarGameTest, AClockAheadAtAClaimDelaysTheCalendarByADayAtMost) {
  StartGame(dataA.Path());
  ASSERT_TRUE(Backend::PlayFabLogin::IsConnectedToPlayfab());
  const Platform::DateTime lastDay = Platform::DateTime::MaxValue().AddSeconds(-12 * 3600.0);
  struct Case {
    const char* what;
    Platform::DateTime ahead;
  };
  for (const Case& c :
       {Case{"the largest date", lastDay},
        Case{"25 hours ahead", Platform::DateTime::UtcNow().AddSeconds(25 * 3600.0)}}) {
    SCOPED_TRACE(c.what);
    NextCheck() = 0;
    SetServerTime(c.ahead);
    const Platform::DateTime ahead = Reload();
    EXPECT_GE(ahead, c.ahead);
    Claim();
    EXPECT_LE(NextCheck(), Platform::DateTime::kMaxTicks);
    EXPECT_EQ(NextCheck(), std::min(ahead.Ticks + kDay, Platform::DateTime::kMaxTicks));

    // The clock set back to the real time: not due, and a day after it at most.
    ASSERT_TRUE(server.Admin("SetServerTime", {{"Real", true}}).is_object());
    const Platform::DateTime real = Reload();
    EXPECT_FALSE(Active(kClaim));
    EXPECT_EQ(NextCheck(), real.Ticks + kDay);

    // A day and a minute later the calendar opens.
    SetServerTime(real.AddSeconds(86400 + 60));
    Reload();
    Claim();
    ASSERT_TRUE(server.Admin("SetServerTime", {{"Real", true}}).is_object());
  }
}

}  // namespace
}  // namespace GameTests
