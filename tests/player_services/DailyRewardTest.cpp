#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/models/ManagerCardsModel.h"
#include "core/models/PlayerDailyReward.h"
#include "platform/ui/Label.h"
#include "player_services/PlayerServicesFixture.h"
#include "player_services/daily_reward/DailyRewardController.h"
#include "player_services/daily_reward/DailyRewardTextController.h"

namespace PlayerServicesTests {
namespace {

using PlayerServices::DailyRewardController;
using PlayerServices::DailyRewardTextController;

constexpr const char* kPanel = "safeArea/DailyReward";
constexpr const char* kDays = "safeArea/DailyReward/Panel/Days/Day";
constexpr std::int64_t kDay = 864'000'000'000;

class DailyRewardTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    backend->serverTime = "2026-12-27T10:00:00.0000000Z";
    ASSERT_TRUE(Platform::DateTime::TryParseIso(backend->serverTime, serverTime));
  }

  auto& Calendar() { return *SaveGameController::savedGame->PlayerDailyReward; }

  // Starts the main scene and runs until its server time has been read.
  void Start() {
    LoadMainScene();
    ASSERT_TRUE(FramesUntil([] {
      return DailyRewardController::Instance != nullptr &&
             DailyRewardController::Instance->currentTime != Platform::DateTime::MinValue();
    }));
    Frames(2);
  }

  static bool Ticked(int day) { return Active(kDays + std::to_string(day) + "/Tick"); }

  Platform::DateTime serverTime;
};

// The calendar is due once the next check lies before the server time, to the tick;
// without a server time (not signed in) it never is.
TEST_F(DailyRewardTest, ThePanelIsOfferedOnlyAfterTheNextCheckByTheServersClock) {
  Calendar().NextCheckTime = 0;
  LoadMainScene();
  Frames(200);
  EXPECT_FALSE(Active(kPanel)) << "no server time";

  SignIn();
  Calendar().NextCheckTime = serverTime.Ticks;
  Start();
  EXPECT_FALSE(Active(kPanel)) << "equal to the tick";
  Calendar().NextCheckTime = serverTime.Ticks - 1;
  Frames(200);
  EXPECT_FALSE(Active(kPanel)) << "checked once per start of the scene";
  Start();
  EXPECT_TRUE(Active(kPanel));
}

// Each claim pays the day's reward, ticks nothing but the days before the offered one,
// and moves the calendar on; the next check is a day after the scene's server time.
TEST_F(DailyRewardTest, AClaimPaysItsDayAndMovesTheCalendarOn) {
  SignIn();
  struct Case {
    int savedDay;
    int offered;
    int nextDay;
    double gems;
    int starsOfCard;  // 0: no card
  };
  for (const Case& c : {Case{4, 4, 5, 40, 0}, Case{10, 10, 1, 0, 3}, Case{5, 5, 6, 0, 2},
                        Case{1, 1, 2, 25, 0}, Case{0, 1, 2, 25, 0}, Case{11, 1, 2, 25, 0}}) {
    SCOPED_TRACE("saved day " + std::to_string(c.savedDay));
    Calendar().CurrentDay = c.savedDay;
    Calendar().NextCheckTime = serverTime.Ticks - kDay;
    SaveGameController::savedGame->Gems = 10;
    auto& cards = SaveGameController::savedGame->Manager->UnassignedCards;
    cards.clear();
    Start();
    ASSERT_TRUE(Active(kPanel));
    for (int day = 1; day <= 10; ++day) {
      EXPECT_EQ(Ticked(day), day < c.offered) << "day " << day;
      EXPECT_EQ(Platform::UI::PlainText(kDays + std::to_string(day) + "/Day"),
                "Day " + std::to_string(day));
    }
    // The tile shows what the claim pays.
    const std::string reward =
        Platform::UI::PlainText(kDays + std::to_string(c.offered) + "/Reward").value_or("");
    EXPECT_NE(reward.find(c.starsOfCard > 0 ? "Manager" : std::to_string(int(c.gems))),
              std::string::npos)
        << reward;

    Frames(64 * 5);  // the claim's moment does not matter
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Panel/Claim"));
    EXPECT_FALSE(Active(std::string(kPanel) + "/Panel/Claim"));
    EXPECT_EQ(Calendar().CurrentDay, c.nextDay);
    EXPECT_EQ(Calendar().NextCheckTime, serverTime.Ticks + kDay);
    EXPECT_EQ(SaveGameController::savedGame->Gems, 10 + c.gems);
    if (c.starsOfCard > 0) {
      ASSERT_EQ(cards.size(), 1u);
      EXPECT_EQ(cards[0]->StarLevel, c.starsOfCard);
    } else {
      EXPECT_TRUE(cards.empty());
    }
  }
}

// A next check lies a day after the server time, at most at the largest date.
TEST(DailyRewardNextCheckTest, OneDayAfterStopsAtTheLargestDate) {
  constexpr std::int64_t kMax = Platform::DateTime::kMaxTicks;
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, kDay},
      {638'000'000'000'000'000, 638'000'000'000'000'000 + kDay},
      {kMax - kDay - 1, kMax - 1},
      {kMax - kDay, kMax},
      {kMax - 1, kMax},
      {kMax, kMax},
  };
  for (const auto& [server, next] : cases) {
    EXPECT_EQ(DailyRewardController::OneDayAfter(Platform::DateTime{server}), next) << server;
  }
}

TEST(DailyRewardTextTest, TheTexts) {
  EXPECT_EQ(DailyRewardTextController::GetDayText(3), "Day 3");
  EXPECT_EQ(DailyRewardTextController::GetGemReward(40),
            "<color=#B23333><sprite=1 tint></color> 40");
  EXPECT_EQ(DailyRewardTextController::GetManagerReward(2),
            "2<color=#FFB200><sprite=0 tint></color> Manager");
  EXPECT_EQ(DailyRewardTextController::ForTile(DailyRewardTextController::GetManagerReward(2)),
            "2<color=#FFB200>\u2605</color> Manager");
  EXPECT_EQ(DailyRewardTextController::ForTile(DailyRewardTextController::GetGemReward(40)),
            "<sprite=0> 40");
}

}  // namespace
}  // namespace PlayerServicesTests
