/*
 * Shared ground for the calculator tests: a recorder that turns raised game events into a list of
 * names, and a fixture that builds the save, round and manager state which the upgrade and
 * research lines read. A test sets levels through the fixture's accessors, creates a recorder just
 * before the call it checks, then compares the list with the expected order. The lines take no
 * levels as arguments, so SetUp must run before they are asked for a value.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/CurrentRoundData.h"
#include "core/events/EventsController.h"
#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "platform/engine/MulticastEvent.h"
#include "round/PlutoniumRodsController.h"
#include "round/PlutoniumRodsEventsController.h"

namespace OvreluxTest {

// Records the names of the game events raised, in order.
class EventRecorder {
 public:
  EventRecorder() {
    using Core::EventsController;
    using Round::PlutoniumRodsEventsController;
    Record(EventsController::InRoundPersonnelMaxPersonnelUpgraded,
           "InRoundPersonnelMaxPersonnelUpgraded");
    Record(EventsController::HealthIncreased, "HealthIncreased");
    Record(EventsController::InRoundPersonnelUpgraded, "InRoundPersonnelUpgraded");
    Record(EventsController::CreditsChanged, "CreditsChanged");
    Record(EventsController::ResearchStarted, "ResearchStarted");
    Record(EventsController::ResearchFinishedUpdateCreditUpgrades,
           "ResearchFinishedUpdateCreditUpgrades");
    Record(EventsController::ResearchFinishedUpdateMoneyUpgrades,
           "ResearchFinishedUpdateMoneyUpgrades");
    Record(EventsController::ReactorDead, "ReactorDead");
    Record(PlutoniumRodsEventsController::ElectricityChanged, "ElectricityChanged");
    // This event carries the research slot, so it needs a lambda with a parameter and cannot go
    // through Record.
    subscriptions_.push_back(EventsController::SetupNotification.Subscribe(
        [this](EventsController::ResearchSlot) { names.push_back("SetupNotification"); }));
  }

  std::vector<std::string> names;

 private:
  void Record(Platform::MulticastEvent<>& event, const char* name) {
    // The lambda holds this and the bare name pointer: the recorder must stay at its address while
    // subscribed, and the name must outlive it, as a string literal does.
    subscriptions_.push_back(event.Subscribe([this, name] { names.push_back(name); }));
  }
  // Declared after names, so it is destroyed first, while the list its lambdas write to still
  // exists.
  std::vector<Platform::Subscription> subscriptions_;
};

// A fresh save, a fresh round, manager values at their bases, and the scene's rods
// controller registered. Every static is reset before each test by the test main.
class CalculatorTest : public ::testing::Test {
 protected:
  using SaveGameController = Core::SaveGameController;

  void SetUp() override {
    SaveGameController::SetSaveFile(std::make_shared<Core::SaveFileModel>());
    Managers::GameWideManagerEffects::SetBases();
    // Research lines paid in electricity refuse to start while no rods controller is registered.
    rods.Awake();
  }
  void TearDown() override { SaveGameController::UnloadGame(); }

  static Core::CreditUpgradesModel& RoundLevels() {
    return *Calculators::CurrentRoundData::currentRoundData;
  }
  static Core::CreditUpgradesModel& CreditLevels() {
    return *SaveGameController::GetCreditUpgrades();
  }
  static Core::ResearchUpgradesModel& ResearchLevels() {
    return *SaveGameController::GetResearch()->ResearchUpgrades;
  }

  Round::PlutoniumRodsController rods;
};

}  // namespace OvreluxTest
