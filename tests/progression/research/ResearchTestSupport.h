/*
 * Runs research tests in the main scene on a clock the test controls, with notifications recorded
 * and four research and gem events counted. Tests arrange the save and the clock first and then
 * load the scene themselves, because time away is applied at the scene start. Slot, Level, Run and
 * AddSlots work on the save alone, while Controller and Toasts go through Instance pointers and
 * need the scene.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/ResearchType.h"
#include "core/events/EventsController.h"
#include "core/shell/GameController.h"
#include "game/MainSceneFixture.h"
#include "platform/DateTime.h"
#include "platform/render/RichText.h"
#include "platform/ui/Label.h"
#include "progression/Ports.h"
#include "progression/research/ILocalNotifications.h"
#include "progression/research/ResearchController.h"
#include "support/Ports.h"

namespace GameTests {

// The main scene over a save last played at a fixed `now`, which only the test moves,
// with the notifications recorded.
class ResearchSceneTest : public MainSceneTest {
 protected:
  using ResearchController = Progression::ResearchController;
  using ResearchType = Core::ResearchType;
  using EventsController = Core::EventsController;
  using Notifications = Progression::RecordingLocalNotifications;

  void SetUp() override {
    MainSceneTest::SetUp();
    // The clock reads the member at each call, so assigning `now` moves the time at once, without
    // setting the clock again.
    Platform::WallClock::Set([this] { return now; });
    // Equal to the clock, so a scene start finds no time away until a test moves `now`.
    SaveGameController::savedGame->LastTimePlayed = now;
    TestSupport::SetPort(&Progression::Ports::notifications, notifications);
    counters_.push_back(EventsController::ResearchFinished.Subscribe([this] { ++finished; }));
    counters_.push_back(EventsController::ResearchStarted.Subscribe([this] { ++started; }));
    counters_.push_back(EventsController::NewResearchUnlocked.Subscribe([this] { ++unlocked; }));
    counters_.push_back(EventsController::GemsChanged.Subscribe([this] { ++gemEvents; }));
  }

  static ResearchController& Controller() { return *ResearchController::Instance; }
  static std::shared_ptr<Core::ResearchLineItemProgressPrefab> Slot(int i) {
    return SaveGameController::GetResearch()->ResearchLineItemProgress.at(i);
  }
  // The member pointer picks the level, as in Level(&ResearchUpgradesModel::HealthLevel).
  static float Level(float Core::ResearchUpgradesModel::*field) {
    return SaveGameController::GetResearch()->ResearchUpgrades.get()->*field;
  }
  // A running research put straight into a slot.
  static void Run(int i, ResearchType type, float left, float total = 0) {
    // Writes the slot directly: nothing is paid, no start event fires and no notification is
    // scheduled.
    auto slot = Slot(i);
    slot->ResearchType = type;
    slot->TimeRemaining = left;
    // Without a total the research counts as just begun: Run(0, type, 500) sets both times to 500.
    slot->TotalResearchTime = total > 0 ? total : left;
  }
  // Appends free slots without spending gems or firing the unlock event.
  static void AddSlots(int count) {
    for (int i = 0; i < count; ++i) {
      SaveGameController::GetResearch()->ResearchLineItemProgress.push_back(
          std::make_shared<Core::ResearchLineItemProgressPrefab>());
    }
  }

  // The texts of the toasts shown, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    Platform::GameObject* root = Core::GameController::Instance->safeArea;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
      Platform::GameObject* child = root->child(i);
      // Other children of the safe area and hidden toasts are skipped.
      if (child->name != "InGameNotification" || !child->activeInHierarchy()) continue;
      texts.push_back(child->GetComponentInChildren<Platform::Label>()->PlainText());
    }
    return texts;
  }

  Platform::DateTime now = Platform::DateTime::FromUnixSeconds(1'750'000'000);
  std::shared_ptr<Notifications> notifications = std::make_shared<Notifications>();
  // These counts add up over a whole test; one that loads several scenes resets them itself.
  int finished = 0;
  int started = 0;
  int unlocked = 0;
  int gemEvents = 0;

 private:
  // The handlers capture the fixture. Declared last, the handles are destroyed before the counters
  // they write to.
  std::vector<Platform::Subscription> counters_;
};

}  // namespace GameTests
