/*
 * Checks that one reset call per subsystem restores the state its classes keep in static members.
 * Each test first changes values and subscribes counting handlers, then calls the reset, then
 * reads the values back and raises the events. A count still at 0 shows that the handlers are
 * gone. The changed values differ from the expected start values, so a reset that skipped one of
 * them would be noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppState.h"
#include "app/Options.h"
#include "backend/BackendState.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/LeaderBoardEvents.h"
#include "calculators/CalculatorsState.h"
#include "calculators/CurrentRoundData.h"
#include "core/CoreState.h"
#include "core/events/EventsController.h"
#include "core/gems/GemPowerUps.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagersState.h"
#include "managers/scripts/ManagerEvents.h"
#include "platform/engine/EngineState.h"
#include "platform/engine/Time.h"
#include "player_services/PlayerServicesState.h"
#include "player_services/ReviewController.h"
#include "player_services/ads/AdEvents.h"
#include "player_services/settings/SettingsEvents.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/PlutoniumRodsEventsController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"
#include "round/RoundState.h"

namespace OvreluxTest {
namespace {

// Counts the calls of the handlers it hands out.
struct Calls {
  int count = 0;
  // The handler takes any number and type of arguments, so one counter serves events with
  // different signatures. It points back to this object, which must stay in place for as long as a
  // handler may be called.
  auto Handler() {
    return [this](auto&&...) { ++count; };
  }
};

// Each subsystem's one reset brings back every part of its state: values, scene
// controllers and event handlers alike, whichever of its classes set them.
TEST(SubsystemStateTest, TheRoundsResetBringsBackEveryPart) {
  // Declared before the subscriptions, so it is destroyed after them and the handlers never point
  // to a dead counter.
  Calls calls;
  Round::MoneyController::CurrentMoney = 5;
  Round::CreditsController::creditsEarnedThisRound = 3;
  Round::ReactorController::CurrentTemperature = 7;
  Round::RadiationController::currentRadiation = 9;
  Round::RoundController::roundInProgress = true;
  // The subscription is held to the end of the test, so a handler that stays silent was dropped by
  // the reset and not by the handle going away.
  auto sold = Round::PlutoniumRodsEventsController::RodsSold.Subscribe(calls.Handler());

  Round::ResetRoundState();

  EXPECT_EQ(Round::MoneyController::Money(), 0);
  EXPECT_EQ(Round::CreditsController::CreditsEarnedThisRound(), 0);
  EXPECT_EQ(Round::ReactorController::Temperature(), 0);
  // Radiation starts from its default increase rate, unlike the other values here, which go back
  // to 0.
  EXPECT_EQ(Round::RadiationController::Radiation(),
            Round::RadiationController::DefaultRadiationIncreaseRate);
  EXPECT_FALSE(Round::RoundController::roundInProgress);
  // Must be raised after the reset; before it, the handler would count 1.
  Round::PlutoniumRodsEventsController::FireRodsSold();
  EXPECT_EQ(calls.count, 0);
}

TEST(SubsystemStateTest, TheCoresResetBringsBackEveryPart) {
  Calls calls;
  Core::GemPowerUps::regenEnabled = true;
  Core::SceneController::sceneToLoad = "Elsewhere";
  Core::GameController::loaded = true;
  Core::SaveGameController::IsNewSave = true;
  auto gems = Core::EventsController::GemsChanged.Subscribe(calls.Handler());
  auto footer = Core::EventsController::FooterButtonClicked.Subscribe(calls.Handler());

  Core::ResetCoreState();

  EXPECT_FALSE(Core::GemPowerUps::regenEnabled);
  EXPECT_EQ(Core::SceneController::sceneToLoad, "");
  EXPECT_FALSE(Core::GameController::loaded);
  EXPECT_FALSE(Core::SaveGameController::IsNewSave);
  // Not set above: the reset must leave no saved game, whatever was there before.
  EXPECT_EQ(Core::SaveGameController::savedGame, nullptr);
  Core::EventsController::GemsChanged.Raise();
  // Any button value will do, as no handler should be left to look at it.
  Core::EventsController::FooterButtonClicked.Raise(Core::FooterButtonEnum{});
  EXPECT_EQ(calls.count, 0);
}

// The managers name the calculators' effect values, so the calculators' reset is
// theirs too.
TEST(SubsystemStateTest, TheCalculatorsResetBringsBackTheRoundRecordAndTheManagerEffects) {
  // Keeps the old record to compare with: the reset has to put a new one in its place, not just
  // clear the fields of the one in use.
  const auto before = Calculators::CurrentRoundData::currentRoundData;
  before->SpeedLevel = 3;
  // Written under the managers' name and read back below under the calculators' name, which shows
  // that both stand for one value.
  Managers::GameWideManagerEffects::ArmorPercent = 2;
  Managers::GameWideManagerEffects::PlusMaxHeat = 4;

  Calculators::ResetCalculatorsState();

  // An ASSERT, since the test reads through this pointer further down and must stop here if it is
  // null.
  ASSERT_NE(Calculators::CurrentRoundData::currentRoundData, nullptr);
  EXPECT_NE(Calculators::CurrentRoundData::currentRoundData, before);
  EXPECT_EQ(Calculators::CurrentRoundData::currentRoundData->SpeedLevel, 0);
  EXPECT_EQ(Calculators::ManagerEffectValues::ArmorPercent, 0);
  EXPECT_EQ(Managers::GameWideManagerEffects::PlusMaxHeat, 0);
}

TEST(SubsystemStateTest, TheManagersAndPlayerServicesResetsDropEveryHandler) {
  Calls calls;
  auto merged = Managers::ManagerEvents::ManagerMerged.Subscribe(calls.Handler());
  auto equipped = Managers::ManagerEvents::ManagerEquipped.Subscribe(calls.Handler());
  auto reward = PlayerServices::AdEvents::AddDailyRewardComplete(calls.Handler());
  auto account = PlayerServices::SettingsEvents::AccountCreated.Subscribe(calls.Handler());
  // The start value is true, so it is changed to false to give the reset something to restore.
  PlayerServices::ReviewController::showReview = false;

  // Both resets run before any event is raised. The four handlers share one counter, so a single
  // check for 0 covers them all.
  Managers::ResetManagersState();
  PlayerServices::ResetPlayerServicesState();

  Managers::ManagerEvents::ManagerMerged.Raise();
  // No manager is needed, since the event should reach no handler.
  Managers::ManagerEvents::ManagerEquipped.Raise(nullptr);
  PlayerServices::AdEvents::FireDailyRewardComplete();
  PlayerServices::SettingsEvents::FireAccountCreated();
  EXPECT_EQ(calls.count, 0);
  EXPECT_TRUE(PlayerServices::ReviewController::showReview);
}

TEST(SubsystemStateTest, TheBackendsResetSignsOutAndDropsTheLog) {
  Calls calls;
  Backend::PlayFabLogin::entityId = "entity";
  Backend::PlayFabLogin::playfabId = "player";
  Backend::PlayFabLogin::AccountCreated = true;
  // One default entry is enough to make the check for an empty log below mean something.
  Backend::PlayFabLogging::listOfLogs.emplace_back();
  auto updated =
      Backend::Leaderboards::LeaderBoardEvents::LeaderboardUpdated.Subscribe(calls.Handler());

  Backend::ResetBackendState();

  // The two ids go back to different start values: this one holds no value at all.
  EXPECT_FALSE(Backend::PlayFabLogin::entityId.has_value());
  // As at start: an id that is set and empty.
  EXPECT_EQ(Backend::PlayFabLogin::playfabId, std::string());
  EXPECT_FALSE(Backend::PlayFabLogin::AccountCreated);
  EXPECT_TRUE(Backend::PlayFabLogging::listOfLogs.empty());
  Backend::Leaderboards::LeaderBoardEvents::LeaderboardUpdated.Raise();
  EXPECT_EQ(calls.count, 0);
}

TEST(SubsystemStateTest, TheEnginesAndTheAppsResetsBringBackTheClockAndTheOptions) {
  // The time scale and the options belong to the whole process, so the resets below also keep them
  // from reaching later tests.
  Platform::Time::SetTimeScale(3.0f);
  App::Options options;
  options.headless = true;
  App::SetCurrentOptions(options);

  Platform::ResetEngineState();
  App::ResetAppState();

  // The normal speed is 1, not 0, which would stop scaled time.
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(Platform::Time::frameCount(), 0);
  EXPECT_FALSE(App::CurrentOptions().headless);
}

}  // namespace
}  // namespace OvreluxTest
