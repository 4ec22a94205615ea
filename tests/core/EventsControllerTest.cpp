/*
 * Raises the static events of EventsController and checks which handlers run, in what order and
 * how often. Subscribing yields a Subscription handle, and the handler stays in the event's list
 * until that handle is reset or destroyed, its id is unsubscribed, or the static registry is
 * reset. The lists are static and so outlive a single test; the local handles clear them again
 * when a test returns. Several cases alter a list while a raise is walking it: a removed handler
 * is skipped from then on, an added one waits for the next raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventsController.h"
#include "platform/engine/StaticRegistry.h"

namespace {

using Core::EventsController;
using Core::FooterButtonEnum;
using Core::InRoundFooterButtonEnum;
using Core::ResearchLineItemProgressPrefab;

TEST(EventsControllerTest, HandlersRunInSubscriptionOrderOncePerRaise) {
  std::string calls;
  auto a = EventsController::ReactorDead.Subscribe([&] { calls += 'a'; });
  // The += form returns a handle just as Subscribe does. It has to be kept in a variable, because
  // destroying the handle removes the handler.
  auto b = EventsController::ReactorDead += [&] { calls += 'b'; };
  auto c = EventsController::ReactorDead.Subscribe([&] { calls += 'c'; });
  EventsController::FireReactorDead();
  EXPECT_EQ(calls, "abc");
  EventsController::FireReactorDead();
  EXPECT_EQ(calls, "abcabc");
  // Other events are separate lists.
  EventsController::FireGemsChanged();
  EXPECT_EQ(calls, "abcabc");
}

TEST(EventsControllerTest, RaisingWithoutHandlersDoesNothing) {
  EventsController::FireRoundRestarted();
  EventsController::FireSetupNotification(nullptr);
  EventsController::FireFooterButtonClicked(FooterButtonEnum::Landing);
  // Holds only while no earlier test in the process has left a handler on this static event.
  EXPECT_TRUE(EventsController::RoundRestarted.Empty());
}

TEST(EventsControllerTest, UnsubscribingEndsCallsAndUnknownIdsAreIgnored) {
  int calls = 0;
  auto sub = EventsController::CreditsChanged.Subscribe([&] { ++calls; });
  EventsController::FireCreditsChanged();
  sub.Reset();
  EventsController::FireCreditsChanged();
  EXPECT_EQ(calls, 1);
  // Resetting a handle that has already let go of its handler is a no-op.
  sub.Reset();
  EXPECT_FALSE(EventsController::CreditsChanged.Unsubscribe(12345));

  // A released subscription stays until its id is removed by hand.
  auto kept = EventsController::CreditsChanged.Subscribe([&] { ++calls; });
  // Release hands over the id and detaches the handle, so the end of kept's scope no longer
  // removes the handler. Without the removal by id below, the lambda would stay in the static list
  // with a dangling reference to calls.
  const auto id = kept.Release();
  EventsController::FireCreditsChanged();
  EXPECT_EQ(calls, 2);
  EventsController::CreditsChanged -= id;
  EventsController::FireCreditsChanged();
  EXPECT_EQ(calls, 2);
}

TEST(EventsControllerTest, HandlerRemovedDuringRaiseIsNotCalledLaterInThatRaise) {
  std::string calls;
  // Both handles exist before the first Subscribe, since the first lambda captures them by
  // reference and one of them is assigned only after that lambda is registered.
  Platform::Subscription self;
  Platform::Subscription later;
  self = EventsController::PersonnelDied.Subscribe([&] {
    self.Reset();  // removes itself: this call still finishes
    // This handler runs first, so the other one is still pending in the current raise when it is
    // removed. The raise has to notice that before calling it, or the text would become
    // "self;later;".
    later.Reset();
    calls += "self;";
  });
  later = EventsController::PersonnelDied.Subscribe([&] { calls += "later;"; });
  EventsController::FirePersonnelDied();
  EXPECT_EQ(calls, "self;");
  EventsController::FirePersonnelDied();
  EXPECT_EQ(calls, "self;");
  EXPECT_TRUE(EventsController::PersonnelDied.Empty());
}

TEST(EventsControllerTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
  std::string calls;
  // Keeps the new handles alive; a discarded one would unsubscribe its handler before the next
  // raise.
  std::vector<Platform::Subscription> added;
  auto adder = EventsController::ResearchStarted.Subscribe([&] {
    calls += 'a';
    added.push_back(EventsController::ResearchStarted.Subscribe([&] { calls += 'n'; }));
  });
  EventsController::FireResearchStarted();
  EXPECT_EQ(calls, "a");
  EventsController::FireResearchStarted();
  // The first raise gives "a" and adds one 'n' handler. The second gives "an" and adds another,
  // which must not run yet, so the total is "aan" rather than "aann".
  EXPECT_EQ(calls,
            "a"
            "an");
}

// A handler that destroys the owner of later subscriptions (a round ending despawns
// its workers): the destroyed owner's handler is not called and nothing dangles.
TEST(EventsControllerTest, HandlerThatDestroysAnotherSubscriberIsSafe) {
  // The lambda stores this, so a Worker must not change address while subscribed; the unique_ptrs
  // below keep it fixed when the vector grows. Destroying a Worker destroys sub, which ends the
  // subscription.
  struct Worker {
    explicit Worker(std::vector<int>& log, int id) : id(id) {
      // Plain id would name the constructor parameter here, which the lambda does not capture.
      sub = EventsController::ReactorDead.Subscribe([this, &log] { log.push_back(this->id); });
    }
    int id;
    Platform::Subscription sub;
  };
  std::vector<int> log;
  std::vector<std::unique_ptr<Worker>> workers;
  // Subscribed ahead of the workers, so it runs first and destroys them while their handlers are
  // still pending.
  auto round = EventsController::ReactorDead.Subscribe([&] {
    log.push_back(0);
    workers.clear();
  });
  workers.push_back(std::make_unique<Worker>(log, 1));
  workers.push_back(std::make_unique<Worker>(log, 2));
  EventsController::FireReactorDead();
  EXPECT_EQ(log, std::vector<int>{0});
  EXPECT_EQ(EventsController::ReactorDead.Count(), 1u);
}

// A handler whose callable is destroyed by its own call (its owner goes away).
TEST(EventsControllerTest, HandlerThatDestroysItsOwnSubscriptionFinishesSafely) {
  auto owner = std::make_unique<Platform::Subscription>();
  std::string text = "still alive";
  std::string seen;
  *owner = EventsController::NewTierUnlocked.Subscribe([&, text] {
    // Destroys the Subscription while its callable is executing. The event must keep the callable
    // alive until the call returns, because text lives inside that callable.
    owner.reset();
    seen = text;  // the captured copy must still be valid here
  });
  EventsController::FireNewTierUnlocked();
  EXPECT_EQ(seen, "still alive");
  EXPECT_TRUE(EventsController::NewTierUnlocked.Empty());
}

TEST(EventsControllerTest, NestedRaiseCallsEachHandlerAgain) {
  int depth = 0;
  std::string calls;
  auto a = EventsController::HealthIncreased.Subscribe([&] {
    calls += 'a';
    // The post-increment lets only the first call raise again, which stops endless recursion. The
    // outer 'a' starts the nested raise, which runs fully as "ab"; the outer raise then goes on to
    // 'b', giving "aabb".
    if (depth++ == 0) EventsController::FireHealthIncreased();
  });
  auto b = EventsController::HealthIncreased.Subscribe([&] { calls += 'b'; });
  EventsController::FireHealthIncreased();
  EXPECT_EQ(calls, "aabb");
}

TEST(EventsControllerTest, TheTwoFooterFormsReachTheirOwnEvent) {
  std::vector<FooterButtonEnum> mainTabs;
  std::vector<InRoundFooterButtonEnum> roundTabs;
  auto m = EventsController::FooterButtonClicked.Subscribe(
      [&](FooterButtonEnum tab) { mainTabs.push_back(tab); });
  auto r = EventsController::InRoundFooterButtonClicked.Subscribe(
      [&](InRoundFooterButtonEnum tab) { roundTabs.push_back(tab); });
  EventsController::FireFooterButtonClicked(FooterButtonEnum::Research);
  // The enum type of the argument picks the overload and with it the event, so the main tab list
  // must not grow here.
  EventsController::FireFooterButtonClicked(InRoundFooterButtonEnum::Abilites);
  EventsController::FireFooterButtonClicked(InRoundFooterButtonEnum::General);
  EXPECT_EQ(mainTabs, std::vector<FooterButtonEnum>{FooterButtonEnum::Research});
  EXPECT_EQ(roundTabs, (std::vector<InRoundFooterButtonEnum>{InRoundFooterButtonEnum::Abilites,
                                                             InRoundFooterButtonEnum::General}));
}

TEST(EventsControllerTest, ResearchEventsCarryTheSlotItself) {
  auto slot = std::make_shared<ResearchLineItemProgressPrefab>();
  std::shared_ptr<ResearchLineItemProgressPrefab> clicked, scheduled;
  // One handler takes the slot by value and the other by const reference; both signatures fit.
  // Comparing the shared_ptrs below checks that it is the same object and not an equal copy.
  auto a = EventsController::ActiveResearchClicked.Subscribe(
      [&](EventsController::ResearchSlot s) { clicked = s; });
  auto b = EventsController::SetupNotification.Subscribe(
      [&](const EventsController::ResearchSlot& s) { scheduled = s; });
  EventsController::FireActiveResearchClicked(slot);
  EventsController::FireSetupNotification(slot);
  EXPECT_EQ(clicked, slot);
  EXPECT_EQ(scheduled, slot);
}

TEST(EventsControllerTest, StaticResetDropsEverySubscription) {
  int calls = 0;
  auto a = EventsController::GemsChanged.Subscribe([&] { ++calls; });
  auto b = EventsController::RoundRestarted.Subscribe([&] { ++calls; });
  // Clears both lists while a and b still hold ids, so those handles now refer to handlers that
  // are gone.
  Platform::StaticRegistry::ResetAll();
  EventsController::FireGemsChanged();
  EventsController::FireRoundRestarted();
  EXPECT_EQ(calls, 0);
  a.Reset();  // the old handle is harmless after the reset
}

}  // namespace
