/*
 * Checks the bot's play model against the game itself: its effects against the calculators, its
 * map from research to upgrade lines against a table, and its survival forecast against rounds run
 * frame by frame. The model takes its input from the live game's shared state, so a test first
 * builds a round, then sets levels and factors, and only then asks for the live build. The
 * forecast is made before the round starts, and the time played is read once it has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/bot/LiveGame.h"
#include "app/bot/PlayModel.h"
#include "calculators/CurrentRoundData.h"
#include "calculators/UpgradeLines.h"
#include "core/models/ResearchUpgradesModel.h"
#include "managers/GameWideManagerEffects.h"
#include "round/RoundContent.h"
#include "round/RoundFixture.h"
#include "round/RoundUpgrades.h"

namespace {

using App::Bot::RoundState;
using App::Bot::Situation;
using Calculators::UpgradeType;
using Core::SaveGameController;
using Managers::GameWideManagerEffects;

class PlayModelTest : public RoundTest::RoundFixture {
 protected:
  // Replaces the fixture's own set-up with nothing, because the tests call Build themselves with
  // the map they need; the research table needs no round at all.
  void SetUp() override {}
};

// The bot forms every effect from levels and factors itself; they must be what the
// calculators say, with levels bought both ways, research, cards, power-ups and speed.
TEST_F(PlayModelTest, TheBuildsEffectsAreTheCalculators) {
  Build(RoundTest::TestMap());
  auto& credit = *SaveGameController::GetCreditUpgrades();
  auto& cash = *Calculators::CurrentRoundData::currentRoundData;
  // Credit levels run 3, 5, 7 and so on, and cash levels are a third of that, starting at 1. No
  // two lines share a credit level, so reading a neighbour's level changes the result.
  float level = 3;
  Calculators::UpgradeLines::ForEach([&]<class Entry>() {
    credit.*Entry::Line::LevelField = level;
    cash.*Entry::Line::LevelField = level / 3;
    level += 2;
  });
  auto& research = *SaveGameController::GetResearch()->ResearchUpgrades;
  research.SpeedLevel = 4;
  research.CoolingLevel = 7;
  research.HealthRegenLevel = 2;
  research.CriticalCoolingAmount = 5;
  research.MoneyGrowth = 9;
  research.CreditGrowth = 3;
  // None of the factors is 1 and none of the added amounts is 0; a neutral value would hide a term
  // that the bot leaves out.
  GameWideManagerEffects::CoolingPercent = 1.2f;
  GameWideManagerEffects::HealthRegenPercent = 1.1f;
  GameWideManagerEffects::DodgeTime = 1.3f;
  GameWideManagerEffects::PlusCooling = 4;
  GameWideManagerEffects::PlusCashGrowth = 6;
  GameWideManagerEffects::MaxHeatPercent = 1.05f;
  Round::RoundUpgrades::coolingUgpradeEnabled = true;
  Round::RoundUpgrades::regenUgpradeEnabled = true;
  SaveGameController::SetSpeedUpTime(1.3f);

  // LiveBuild takes no arguments and reads the live state, so it has to come after every
  // assignment above.
  const App::Bot::Build build = App::Bot::LiveBuild();
  Calculators::UpgradeLines::ForEach([&]<class Entry>() {
    const double expected = Entry::Effect();
    // The tolerance is relative plus a small absolute part: an effect of 200 may differ by about
    // 0.002, and an effect of 0 still gets 0.000001 instead of needing an exact match.
    EXPECT_NEAR(build.Effect(Entry::type), expected, 1e-5 * std::fabs(expected) + 1e-6)
        << Entry::name;
  });
}

// A research line leads the bot to the upgrade line whose factor it raises; the
// lines that scale prices, time or electricity lead to none.
TEST_F(PlayModelTest, EachResearchLineLeadsToTheUpgradeLineItScales) {
  using Core::ResearchType;
  using Found = std::optional<UpgradeType>;
  const std::pair<ResearchType, Found> cases[] = {
      {ResearchType::EMPTY, std::nullopt},
      {ResearchType::RunSpeed, UpgradeType::RunSpeed},
      {ResearchType::CoolingAmount, UpgradeType::CoolingAmount},
      {ResearchType::Health, UpgradeType::Health},
      {ResearchType::HealthRegen, UpgradeType::HealthRegen},
      {ResearchType::Defense, UpgradeType::Defense},
      {ResearchType::CriticalDamage, UpgradeType::CriticalDamage},
      {ResearchType::IncreaseMaxReactorHeat, UpgradeType::IncreaseMaxReactorHeat},
      {ResearchType::IncreaseMoneyGrowthRate, UpgradeType::IncreaseMoneyGrowthRate},
      {ResearchType::IncreaseCreditGrowthRate, UpgradeType::IncreaseCreditGrowthRate},
      {ResearchType::ResearchSpeed, std::nullopt},
      {ResearchType::UpgradeCreditCost, std::nullopt},
      {ResearchType::UpgradeMoneyCost, std::nullopt},
      {ResearchType::IncreaseElectGeneration, std::nullopt},
      {ResearchType::ReduceRodsCost, std::nullopt},
      {ResearchType::TimeSpeed, std::nullopt},
  };
  for (const auto& [research, line] : cases) {
    // An empty optional equals only another empty one, so a research type that should lead nowhere
    // fails if any line is returned.
    EXPECT_EQ(App::Bot::LineOfResearch(research), line) << static_cast<int>(research);
  }
}

// The forecast against rounds the game plays on the shipped map at 60 frames a second:
// a fresh save (its worker dies and the round rushes to its end), one with more and
// cooler workers, and one whose workers outlive the reactor.
TEST_F(PlayModelTest, TheForecastIsCloseToTheRoundsTheGamePlays) {
  struct Case {
    const char* name;
    // A function rather than a set of numbers, since the levels must be written to the save after
    // Build has run for that case.
    std::function<void()> levels;
  } cases[] = {
      {"fresh save", [] {}},
      {"five cool workers",
       [] {
         auto& l = *SaveGameController::GetCreditUpgrades();
         l.MaxPersonnelUpgradeLevel = 4;
         l.CoolingLevel = 12;
         l.HealthLevel = 10;
       }},
      {"workers outliving the reactor",
       [] {
         auto& l = *SaveGameController::GetCreditUpgrades();
         l.MaxPersonnelUpgradeLevel = 2;
         l.CoolingLevel = 5;
         l.HealthLevel = 100000;
       }},
  };
  const Round::RoundContent content = Round::RoundContent::Load();
  for (const Case& c : cases) {
    Build(content, 7);
    c.levels();
    Situation situation;
    situation.routes = App::Bot::MeasureRoutes();
    ASSERT_EQ(situation.routes.size(), content.routes.size());
    RoundState start;
    // The forecast starts from the same route the round is about to use.
    start.nextRoute = round->currentRoute;
    const double forecast = App::Bot::ForecastSurvival(App::Bot::LiveBuild(), situation, start);

    round->StartRound();
    // The cap is 432000 frames, which at 60 a second is two hours of game time. It keeps a round
    // that never ends from hanging the test; the assertion after the loop tells the two exits
    // apart.
    for (int frame = 0; Round::RoundController::roundInProgress && frame < 60 * 7200; ++frame) {
      Platform::Engine::RunFrame(1.0 / 60.0);
    }
    ASSERT_FALSE(Round::RoundController::roundInProgress) << c.name;
    const double played = SaveGameController::GetStatsModel()->LastTimePlayed;
    // The forecast may miss by 6% of the time played, so a round of 500 seconds allows 30 seconds
    // either way.
    EXPECT_NEAR(forecast, played, 0.06 * played) << c.name;
  }
}

}  // namespace
