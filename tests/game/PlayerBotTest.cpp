#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/bot/BotRun.h"
#include "game/GameRunFixture.h"

namespace GameTests {
namespace {

using App::Bot::ProgressionReport;
using App::Bot::Strategy;

// The whole game from its first start in an empty data folder, played by a bot at the
// game's 60 frames a second with a fixed seed.
class PlayerBotTest : public GameRunTest {
 protected:
  void SetUp() override { StartRun(22); }

  static ProgressionReport Play(Strategy strategy, double hours) {
    const auto started = std::chrono::steady_clock::now();
    ProgressionReport report = App::Bot::PlayHours(strategy, hours, 1.0 / 60.0, false);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s bot: %.1f h of play in %.1f s of wall time\n%s", report.strategy().c_str(),
                hours, wall, report.Summary().c_str());
    return report;
  }
};

TEST_F(PlayerBotTest, TheCarefulBotReachesTierOneWithinThreeHours) {
  const ProgressionReport report = Play(Strategy::Careful, 3);
  ASSERT_FALSE(report.rounds().empty());
  ASSERT_TRUE(report.HoursToTier(1).has_value()) << report.Summary();
  EXPECT_LE(*report.HoursToTier(1), 3.0);
  EXPECT_FALSE(report.Stalled(1)) << report.Summary();
  // It played the game's other parts along the way.
  const auto& last = report.rounds().back();
  EXPECT_GT(last.cashLevels, 0);
  EXPECT_GT(last.researchLevels, 0);
}

TEST_F(PlayerBotTest, TheLazyBotOnlyRetriesAndBuysCreditLevels) {
  const ProgressionReport report = Play(Strategy::Lazy, 0.5);
  ASSERT_GT(report.rounds().size(), 5u);
  double levels = 0;
  for (const auto& r : report.rounds()) {
    EXPECT_EQ(r.cashLevels, 0);
    EXPECT_EQ(r.researchLevels, 0);
    EXPECT_EQ(r.cards, 0);
    EXPECT_EQ(r.rods, 0);
    EXPECT_GE(r.creditLevels, levels);
    levels = r.creditLevels;
  }
  EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace GameTests
