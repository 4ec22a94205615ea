#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/ReactorController.h"

namespace RoundTest {
namespace {

// What a round did, frame by frame: deliveries ("d<frame>:<worker>"), deaths
// ("x<frame>"), the start of rushing ("r<frame>") and the meltdown ("m<frame>").
struct Trace {
  std::vector<std::string> events;
  std::int64_t deathFrame = -1;
  std::int64_t rushFrame = -1;
  std::int64_t meltdownFrame = -1;
  std::size_t deliveries = 0;
  std::size_t spawned = 0;
  float timeSurvived = 0;
  std::vector<Round::RecordingRoundScoreSink::Scores> scores;

  bool operator==(const Trace&) const = default;
};

class FullRoundTest : public RoundFixture {
 protected:
  void SetUp() override {}

  // Plays one round from its start to the meltdown (at most `maxSeconds`).
  Trace Play(double maxSeconds = 600) {
    Trace trace;
    std::int64_t frame = 0;
    auto died = EventsController::PersonnelDied.Subscribe([&] {
      trace.events.push_back(std::string("x").append(std::to_string(frame)));
      if (trace.deathFrame < 0) trace.deathFrame = frame;
    });
    auto meltdown = EventsController::ReactorDead.Subscribe([&] {
      trace.events.push_back(std::string("m").append(std::to_string(frame)));
      trace.meltdownFrame = frame;
      trace.timeSurvived = SaveGameController::GetStatsModel()->LastTimePlayed;
    });
    round->StartRound();
    std::vector<bool> carrying;
    while (Round::RoundController::roundInProgress && frame < maxSeconds * 64) {
      ++frame;
      const bool wasRushing = round->IsRushing();
      Frames(1);
      if (!wasRushing && round->IsRushing() && Round::RoundController::roundInProgress) {
        trace.events.push_back(std::string("r").append(std::to_string(frame)));
        if (trace.rushFrame < 0) trace.rushFrame = frame;
      }
      carrying.resize(round->spawnedPersonnel.size(), true);
      for (std::size_t i = 0; i < round->spawnedPersonnel.size(); ++i) {
        const bool toPickup = Worker(i)->targetReactor;
        // A delivery turns a carrying worker (walking to the drop-off) back to a pickup.
        if (!carrying[i] && toPickup) {
          ++trace.deliveries;
          trace.events.push_back(
              std::string("d").append(std::to_string(frame)).append(":").append(std::to_string(i)));
        }
        carrying[i] = !toPickup;
      }
    }
    trace.spawned = round->spawnedPersonnel.size();
    trace.scores = scores->submitted;
    return trace;
  }
};

TEST_F(FullRoundTest, AFreshSavePlaysARoundFromStartToMeltdownAndRetriesClean) {
  Build(Round::RoundContent::Load());
  const Trace trace = Play();
  ASSERT_GE(trace.meltdownFrame, 0) << "no meltdown";
  EXPECT_EQ(trace.spawned, 1u);  // a fresh save keeps one worker
  EXPECT_GT(trace.deliveries, 0u);
  ASSERT_GE(trace.deathFrame, 0) << "the worker survived the radiation";
  // The life check saw it alive at the end of the frame before; 6 s later rushing runs.
  EXPECT_EQ(trace.rushFrame, trace.deathFrame + 384);
  EXPECT_GT(trace.meltdownFrame, trace.rushFrame);

  // Scores, statistics, panel, credits.
  ASSERT_EQ(trace.scores.size(), 1u);
  EXPECT_EQ(trace.scores[0].personnelKilled, 1.0);
  EXPECT_GT(trace.scores[0].creditsEarned, 0.0);
  EXPECT_GT(trace.scores[0].cashEarned, 0.0);
  const auto stats = *SaveGameController::GetStatsModel();
  EXPECT_EQ(stats.LastTimePlayed, trace.timeSurvived);
  EXPECT_EQ(stats.TotalTimePlayed, trace.timeSurvived);
  EXPECT_EQ(stats.LongestTimePlayed, trace.timeSurvived);
  EXPECT_GT(trace.timeSurvived, float(trace.meltdownFrame - 1) * float(kFrame));  // rushing
  EXPECT_EQ(screens->roundOversShown, 1);
  EXPECT_EQ(screens->tierPromotionsShown, 0);
  EXPECT_EQ(Round::CreditsController::GetCreditsEarnedLastRound(), trace.scores[0].creditsEarned);
  // The save holds what grew, plus the growth the meltdown frame ran after the end.
  EXPECT_DOUBLE_EQ(SaveGameController::GetCredits(),
                   Round::CreditsController::GetCreditsEarnedLastRound() +
                       Round::CreditsController::CreditsEarnedThisRound());

  // Retry: a clean round with one living worker at full health.
  round->Restart();
  EXPECT_TRUE(Round::RoundController::roundInProgress);
  ASSERT_EQ(round->spawnedPersonnel.size(), 1u);
  EXPECT_TRUE(Worker(0)->alive);
  EXPECT_EQ(Worker(0)->remainingHealth, 10.0f);
  EXPECT_EQ(round->timePlayed, 0.0f);
  EXPECT_FALSE(round->IsRushing());
  EXPECT_EQ(round->currentRushingTime, 1.0f);
  EXPECT_LT(Round::ReactorController::Temperature(), 0.01);
}

// Workers that roll often, so that the draws shape the round.
void LivelySave() {
  auto levels = SaveGameController::GetCreditUpgrades();
  levels->MaxPersonnelUpgradeLevel = 4;
  levels->DodgeChanceLevel = 200;
  levels->SpeedBoostChanceLevel = 200;
  levels->CriticalCoolingChance = 1000;
  levels->CriticalCoolingAmount = 50;
}

TEST_F(FullRoundTest, TheSameSeedPlaysTheSameRoundAndAnotherSeedAnother) {
  auto playWithSeed = [&](std::uint64_t seed) {
    Platform::StaticRegistry::ResetAll();
    Build(Round::RoundContent::Load(), seed);
    LivelySave();
    return Play();
  };
  const Trace first = playWithSeed(42);
  const Trace again = playWithSeed(42);
  const Trace other = playWithSeed(43);
  ASSERT_GE(first.meltdownFrame, 0);
  EXPECT_EQ(first.spawned, 5u);
  EXPECT_GT(first.deliveries, 10u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first.events, other.events);
}

TEST_F(FullRoundTest, GrowthCountsTheTimeStepTimesTheGameSpeedFactor) {
  auto oneFrame = [&](float gameSpeed) {
    Platform::StaticRegistry::ResetAll();
    Build(SafeMap());
    SaveGameController::SetSpeedUpTime(gameSpeed);
    round->StartRound();
    Frames(1);
    return std::pair{Round::MoneyController::Money(), Round::MoneyController::MoneyIncrease()};
  };
  const auto [cash1, rate1] = oneFrame(1.0f);
  const auto [cash15, rate15] = oneFrame(1.5f);
  EXPECT_EQ(rate15, rate1);  // the rate steps once per update, whatever the time step
  EXPECT_EQ(cash1, rate1 * double(float(kFrame)));
  EXPECT_EQ(cash15, rate1 * double(float(kFrame) * 1.5f));
  EXPECT_EQ(round->timePlayed, float(kFrame));  // time survived counts plain frame time
}

}  // namespace
}  // namespace RoundTest
