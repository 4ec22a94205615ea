#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlledRandom.h"
#include "RoundFixture.h"
#include "calculators/CurrentRoundData.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/PlutoniumRodsController.h"
#include "round/Ports.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/RoundUpgrades.h"
#include "support/Ports.h"

namespace RoundTest {
namespace {

using ::testing::ElementsAre;

class RoundControllerTest : public RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    random = Platform::Random::Install(std::make_unique<ControlledRandom>());
  }
  static void SetMaxPersonnel(int count) {
    SaveGameController::GetCreditUpgrades()->MaxPersonnelUpgradeLevel = float(count - 1);
  }
  void KillAll() {
    for (PersonnelPrefab* w : round->spawnedPersonnel) w->TakeDamage(1000.0f);
  }
  // Statistics of the selected tier.
  static Core::StatsModel Stats() { return *SaveGameController::GetStatsModel(); }

  ControlledRandom* random = nullptr;
};

TEST_F(RoundControllerTest, WorkersSpawnOneASecondOfScaledTimeUpToTheMaximum) {
  SetMaxPersonnel(3);
  Platform::Time::SetTimeScale(0.5f);  // a second of scaled time is 128 frames
  round->StartRound();
  EXPECT_EQ(round->spawnedPersonnel.size(), 1u);  // in the frame of the start
  EXPECT_EQ(screens->roundViewsShown, 1);
  Frames(127);
  EXPECT_EQ(round->spawnedPersonnel.size(), 1u);
  Frames(1);
  EXPECT_EQ(round->spawnedPersonnel.size(), 2u);
  Frames(128);
  EXPECT_EQ(round->spawnedPersonnel.size(), 3u);
  Frames(128 * 3);
  EXPECT_EQ(round->spawnedPersonnel.size(), 3u);
}

TEST_F(RoundControllerTest, AMaximumLevelBoughtDuringTheSpawnKeepsTheRoundAtTheMaximum) {
  SetMaxPersonnel(3);
  round->StartRound();
  Frames(64);
  ASSERT_EQ(round->spawnedPersonnel.size(), 2u);
  // A cash level of the maximum: the round's level rises and the event spawns one at once.
  Calculators::CurrentRoundData::currentRoundData->MaxPersonnelUpgradeLevel += 1;
  EventsController::FireInRoundPersonnelMaxPersonnelUpgraded();
  EXPECT_EQ(round->spawnedPersonnel.size(), 3u);
  Frames(64 * 4);
  EXPECT_EQ(round->spawnedPersonnel.size(), 4u);  // the maximum, not one more

  // Bought once the spawn routine is done, the level still adds its worker.
  Calculators::CurrentRoundData::currentRoundData->MaxPersonnelUpgradeLevel += 1;
  EventsController::FireInRoundPersonnelMaxPersonnelUpgraded();
  EXPECT_EQ(round->spawnedPersonnel.size(), 5u);
  // After the round's end it spawns nobody.
  round->EndRound();
  EventsController::FireInRoundPersonnelMaxPersonnelUpgraded();
  EXPECT_EQ(round->spawnedPersonnel.size(), 0u);
}

TEST_F(RoundControllerTest, RoutesAreDealtInTurnAcrossRounds) {
  SetMaxPersonnel(4);
  round->StartRound();
  Frames(64 * 3);
  std::vector<float> firstPickups;
  for (PersonnelPrefab* w : round->spawnedPersonnel)
    firstPickups.push_back(w->routeModel.FirstPickup.x);
  EXPECT_THAT(firstPickups, ElementsAre(0, 1, 2, 0));
  round->EndRound();
  round->StartRound();
  EXPECT_EQ(round->spawnedPersonnel.at(0)->routeModel.FirstPickup.x, 1.0f);
}

TEST_F(RoundControllerTest, RushingStartsSixSecondsAfterTheLastLivingWorkerWasSeen) {
  SaveGameController::SetSpeedUpTime(1.5f);  // does not shorten the countdown
  round->StartRound();
  Frames(10);
  KillAll();
  Frames(383);
  const double rate383 = Round::MoneyController::MoneyIncrease();
  Frames(1);
  EXPECT_FALSE(round->IsRushing());  // exactly 0 left
  EXPECT_EQ(round->rushCountdownRemaining, 0.0f);
  const double normalStep = Round::MoneyController::MoneyIncrease() - rate383;
  const float before = round->timePlayed;
  const double rateBefore = Round::MoneyController::MoneyIncrease();
  Frames(1);
  EXPECT_TRUE(round->IsRushing());
  // The rushing frame adds a second pass at multiplier 1: time dt x (1 + 1), two rate steps.
  EXPECT_EQ(round->timePlayed, (before + float(kFrame)) + float(kFrame) * 1.0f);
  EXPECT_NEAR(Round::MoneyController::MoneyIncrease() - rateBefore, 2 * normalStep, 1e-15);
  float m = 1.0f + 0.1f;
  EXPECT_EQ(round->currentRushingTime, m);
  for (int n = 0; n < 9; ++n) {
    const float t = round->timePlayed;
    const float used = round->currentRushingTime;
    Frames(1);
    EXPECT_EQ(round->timePlayed, (t + float(kFrame)) + float(kFrame) * used);
    m += 0.1f;
  }
  EXPECT_EQ(round->currentRushingTime, m);  // 1 + 0.1 per rushing frame

  // A revive is seen within one pass over the list: rushing ends, multiplier back to 1.
  EventsController::FireReviveEvent();
  Frames(1);
  EXPECT_FALSE(round->IsRushing());
  EXPECT_EQ(round->currentRushingTime, 1.0f);
}

TEST_F(RoundControllerTest, PauseFreezesGrowthAndTimeWhileWorkersStillSpawn) {
  SetMaxPersonnel(2);
  round->StartRound();
  round->PauseRound();
  Frames(64);
  EXPECT_EQ(Round::ReactorController::Temperature(), 0.0);
  EXPECT_EQ(Round::MoneyController::Money(), 0.0);
  EXPECT_EQ(round->timePlayed, 0.0f);
  EXPECT_EQ(round->rushCountdownRemaining, 6.0f);
  EXPECT_EQ(round->spawnedPersonnel.size(), 2u);
  round->UnpauseRound();
  Frames(1);
  EXPECT_EQ(round->timePlayed, float(kFrame));
  EXPECT_GT(Round::MoneyController::Money(), 0.0);
}

TEST_F(RoundControllerTest, TheRodsGetPlainFrameTime) {
  Round::PlutoniumRodsController rods;
  rods.Awake();
  SaveGameController::savedGame->PlutoniumRods = 10;
  SaveGameController::SetSpeedUpTime(1.5f);  // the game-speed factor does not reach the rods
  round->StartRound();
  Frames(64);
  EXPECT_NEAR(SaveGameController::GetPendingElectricity(), rods.ElectricityEarnedPerSecond(),
              1e-12);
  EXPECT_NEAR(rods.ElectricityEarnedPerSecond(), 0.1046, 1e-4);
}

// Captures what the round's end hands over before anything is reset.
class CapturingSink : public Round::IRoundScoreSink {
 public:
  void SubmitScores() override {
    ++calls;
    cash = Round::MoneyController::GetMoneyEarnedLastRound();
    credits = Round::CreditsController::CreditsEarnedThisRound();
    stillRunning = Round::RoundController::roundInProgress;
  }
  int calls = 0;
  double cash = 0;
  double credits = 0;
  bool stillRunning = false;
};

TEST_F(RoundControllerTest, TheRoundsEndScoresFirstThenWritesStatisticsAndResetsOnce) {
  auto sink = std::make_shared<CapturingSink>();
  TestSupport::SetPort(&Round::Ports::scoreSink, sink);
  int meltdowns = 0;
  auto spy = EventsController::ReactorDead.Subscribe([&] { ++meltdowns; });

  struct Case {
    int frames;
    float last, longest, total;
  };
  // 2 s, then a shorter round, then a longer one.
  const Case cases[] = {{128, 2.0f, 2.0f, 2.0f}, {64, 1.0f, 2.0f, 3.0f}, {192, 3.0f, 3.0f, 6.0f}};
  for (const Case& c : cases) {
    round->StartRound();
    Round::RoundUpgrades::regenUgpradeEnabled = true;
    Calculators::CurrentRoundData::currentRoundData->SpeedLevel = 3;
    Platform::Time::SetTimeScale(0.25f);  // time played counts scaled frame time
    Frames(c.frames * 4);
    Platform::Time::SetTimeScale(1.0f);
    const double cash = Round::MoneyController::GetMoneyEarnedLastRound();
    round->EndRound();  // quit: workers gone at once, no meltdown
    EXPECT_TRUE(round->spawnedPersonnel.empty());
    EXPECT_EQ(Platform::ObjectPool::spawnedCount(), 0u);
    EXPECT_TRUE(sink->stillRunning);
    EXPECT_EQ(sink->cash, cash);
    const auto stats = Stats();
    EXPECT_EQ(stats.LastTimePlayed, c.last);
    EXPECT_EQ(stats.LongestTimePlayed, c.longest);
    EXPECT_EQ(stats.TotalTimePlayed, c.total);
    EXPECT_EQ(screens->lastTimePlayed, c.last);  // the panel opened after the statistics
    EXPECT_EQ(screens->creditsEarnedLastRound, sink->credits);
    EXPECT_EQ(Round::MoneyController::Money(), 0.0);
    EXPECT_EQ(Round::RadiationController::Radiation(), static_cast<double>(0.01f));
    EXPECT_EQ(Round::ReactorController::Temperature(), 0.0);
    EXPECT_FALSE(Round::RoundUpgrades::regenUgpradeEnabled);
    EXPECT_EQ(Calculators::CurrentRoundData::currentRoundData->SpeedLevel, 0.0f);
    EXPECT_EQ(round->timePlayed, 0.0f);
  }
  EXPECT_EQ(sink->calls, 3);
  EXPECT_EQ(screens->roundOversShown, 3);
  EXPECT_EQ(meltdowns, 0);

  // Ending again does nothing: no second score, statistics or panel.
  round->EndRound();
  round->RoundOver();
  EventsController::FireReactorDead();
  EXPECT_EQ(sink->calls, 3);
  EXPECT_EQ(screens->roundOversShown, 3);
  EXPECT_EQ(Stats().TotalTimePlayed, 6.0f);
}

TEST_F(RoundControllerTest, TheMeltdownEndsTheRoundInsideTheHeatUpdateAndTheFrameRunsOn) {
  round->StartRound();
  Frames(64);
  PersonnelPrefab* w = Worker(0);
  ASSERT_TRUE(w->alive);
  Round::ReactorController::CurrentTemperature = Round::ReactorController::MaxTemperature();
  Frames(1);
  EXPECT_FALSE(Round::RoundController::roundInProgress);
  EXPECT_EQ(scores->submitted.size(), 1u);
  EXPECT_EQ(screens->roundOversShown, 1);
  EXPECT_EQ(Stats().LastTimePlayed, 1.0f);  // before this frame's time was added
  // The workers stop where they are and play their lose animation.
  EXPECT_FALSE(w->alive);
  EXPECT_EQ(w->animator->currentState(), "Lose");
  EXPECT_EQ(round->spawnedPersonnel.size(), 1u);
  // The rest of the frame ran on the reset values: one rate step, one frame of time.
  EXPECT_GT(Round::MoneyController::Money(), 0.0);
  EXPECT_EQ(round->timePlayed, float(kFrame));
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  Frames(64);  // nothing runs on after the end
  EXPECT_EQ(round->timePlayed, float(kFrame));
}

TEST_F(RoundControllerTest, ARetryRaisesRoundRestartedTwiceAndRunsOneSpawnAndOneLifeCheck) {
  int restarted = 0;
  auto spy = EventsController::RoundRestarted.Subscribe([&] { ++restarted; });
  round->StartRound();
  EXPECT_EQ(restarted, 1);
  const std::size_t routines = Platform::Routines::Count();
  EXPECT_EQ(routines, 2u);
  round->EndRound();
  EXPECT_EQ(Platform::Routines::Count(), 0u);
  round->Restart();
  EXPECT_EQ(restarted, 3);
  EXPECT_EQ(Platform::Routines::Count(), routines);
  EXPECT_EQ(round->spawnedPersonnel.size(), 1u);
  EXPECT_TRUE(Round::RoundController::roundInProgress);
  EXPECT_EQ(round->rushCountdownRemaining, 6.0f);
}

TEST_F(RoundControllerTest, AnEmptyWorkerListDoesNotSpinTheLifeCheck) {
  round->routesList.clear();  // nothing can spawn (logged)
  round->StartRound();
  EXPECT_TRUE(round->spawnedPersonnel.empty());
  Frames(3);  // returns: the life check waits for the end of each frame
  EXPECT_TRUE(Round::RoundController::roundInProgress);
}

TEST(RoundReloadTest, AReloadOfTheMainSceneDuringARoundEndsItSilently) {
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  Managers::GameWideManagerEffects::SetBases();
  auto sink = std::make_shared<Round::RecordingRoundScoreSink>();
  auto screens = std::make_shared<Round::RecordingRoundScreens>();
  TestSupport::SetPort(&Round::Ports::scoreSink, sink);
  TestSupport::SetPort(&Round::Ports::screens, screens);
  Platform::SceneManager::RegisterScene("MainGameScene", [](Platform::Scene&) {
    Round::BuildRoundObjects(Platform::GameObject::Create("Map"), TestMap());
  });
  Platform::SceneManager::LoadScene("MainGameScene");
  Platform::Engine::RunFrame(kFrame);
  Round::RoundController::Instance->StartRound();
  Round::RoundUpgrades::coolingUgpradeEnabled = true;
  Platform::Engine::RunFrames(64, kFrame);
  ASSERT_GT(Round::MoneyController::Money(), 0.0);

  Platform::SceneManager::LoadScene("MainGameScene");
  EXPECT_FALSE(Round::RoundController::roundInProgress);
  EXPECT_EQ(Round::MoneyController::Money(), 0.0);
  EXPECT_FALSE(Round::RoundUpgrades::coolingUgpradeEnabled);
  EXPECT_TRUE(sink->submitted.empty());
  EXPECT_EQ(screens->roundOversShown, 0);
  EXPECT_EQ(SaveGameController::GetStatsModel()->TotalTimePlayed, 0.0f);
  // The new scene's controller does not run a round of its own.
  Platform::Engine::RunFrames(64 * 10, kFrame);
  EXPECT_EQ(Round::ReactorController::Temperature(), 0.0);
  EXPECT_EQ(screens->roundOversShown, 0);
  SaveGameController::savedGame.reset();
}

}  // namespace
}  // namespace RoundTest
