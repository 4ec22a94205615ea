/*
 * Checks results that arrive later: a PendingSource completes or fails, and whatever awaits its
 * Pending continues inside that very call, without a frame. The coroutines below form a chain in
 * which values and failures travel from the source to the outermost result. The last test covers
 * the queue that carries work from other threads to the main thread, which does need a frame or an
 * explicit Drain.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Pending.h"
#include "support/LogCapture.h"

namespace {

using Platform::MainThreadQueue;
using Platform::Pending;
using Platform::PendingFailure;
using Platform::PendingSource;

// The trace shows how far the body got: the first entry is made when the coroutine is called, the
// second only if the input succeeds.
Pending<int> Doubled(Pending<int> input, std::vector<std::string>* trace) {
  trace->push_back("doubling starts");
  const int value = co_await std::move(input);
  trace->push_back("doubled " + std::to_string(value));
  co_return value * 2;
}

// Has no handling for failures, so one from the inner coroutine passes through and becomes the
// failure of this result.
Pending<std::string> Described(Pending<int> input, std::vector<std::string>* trace) {
  const int value = co_await Doubled(std::move(input), trace);
  co_return "got " + std::to_string(value);
}

// Awaiting a failed input throws PendingFailure at the co_await, so an ordinary catch can turn it
// into a value and the result then succeeds.
Pending<std::string> Caught(Pending<int> input) {
  std::string outcome;
  try {
    outcome = std::to_string(co_await std::move(input));
  } catch (const PendingFailure& failure) {
    outcome = std::string("caught: ") + failure.what();
  }
  co_return outcome;
}

TEST(Pending, ACoroutineChainRunsAtOnceUpToItsWaitAndResumesWhenTheSourceCompletes) {
  std::vector<std::string> trace;
  PendingSource<int> source;
  Pending<std::string> result = Described(source.GetPending(), &trace);
  EXPECT_EQ(trace, std::vector<std::string>{"doubling starts"});
  EXPECT_FALSE(result.done());

  std::vector<std::string> seen;
  result.Then(
      [&seen](const Pending<std::string>& done) { seen.push_back("first " + done.value()); });
  result.Then([&seen](const Pending<std::string>&) { seen.push_back("second"); });
  // The whole chain runs inside this call: 21 is doubled to 42, described as "got 42", and handed
  // to both callbacks in the order they were added.
  source.Complete(21);
  source.Complete(5);  // only the first completion counts

  EXPECT_EQ(trace, (std::vector<std::string>{"doubling starts", "doubled 21"}));
  ASSERT_TRUE(result.succeeded());
  EXPECT_EQ(result.value(), "got 42");
  EXPECT_EQ(seen, (std::vector<std::string>{"first got 42", "second"}));
  // A callback added after completion runs at once.
  bool late = false;
  result.Then([&late](const Pending<std::string>&) { late = true; });
  EXPECT_TRUE(late);
}

TEST(Pending, AFailureReachesEveryAwaitingStepAndAFailedResultFailsThemAtOnce) {
  std::vector<std::string> trace;
  PendingSource<int> source;
  Pending<std::string> later = Described(source.GetPending(), &trace);
  source.Fail("Not connected to Playfab");
  ASSERT_TRUE(later.failed());
  EXPECT_EQ(later.failure(), "Not connected to Playfab");
  // The second entry is missing because the failure was thrown at the co_await, before the
  // doubling.
  EXPECT_EQ(trace, std::vector<std::string>{"doubling starts"});

  Pending<std::string> atOnce = Described(Pending<int>::Failed("refused"), &trace);
  ASSERT_TRUE(atOnce.failed());  // no pump, no frame
  EXPECT_EQ(atOnce.failure(), "refused");

  EXPECT_EQ(Caught(Pending<int>::Failed("refused")).value(), "caught: refused");
  EXPECT_EQ(Caught(Pending<int>::Completed(7)).value(), "7");
}

TEST(Pending, StartNoWaitLogsAFailureAsAnExceptionUnlessItIsSwallowed) {
  struct Case {
    Platform::NoWaitPolicy policy;
    int exceptions;
  };
  for (const Case c :
       {Case{Platform::NoWaitPolicy::LogFailure, 1}, Case{Platform::NoWaitPolicy::Swallow, 0}}) {
    TestSupport::LogCapture log;
    PendingSource<int> failing;
    Platform::StartNoWait(failing.GetPending(), c.policy);
    // A completed result must not be logged under either policy, so the count is still 0 before
    // the failure.
    Platform::StartNoWait(Pending<int>::Completed(1), c.policy);
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
    failing.Fail("MigrateAccount failed");
    EXPECT_EQ(log.Count(Platform::LogType::Exception), c.exceptions);
    EXPECT_EQ(log.AnyContains("MigrateAccount failed"), c.exceptions == 1);
  }
}

// Its destructor reports when the coroutine holding it is destroyed, since a coroutine's locals go
// with its frame.
struct Flag {
  bool* set;
  ~Flag() { *set = true; }
};

Pending<void> WaitsHolding(Pending<int> input, bool* destroyed, bool* resumed) {
  const Flag flag{destroyed};
  const int value = co_await std::move(input);
  (void)value;
  *resumed = true;
}

TEST(Pending, ASourceDroppedUncompletedDestroysWhatWaitsOnItUnrun) {
  bool destroyed = false;
  bool resumed = false;
  // The optional lets the test drop the source at a chosen moment while the coroutine still waits
  // on it.
  std::optional<PendingSource<int>> source(std::in_place);
  Pending<void> outer = WaitsHolding(source->GetPending(), &destroyed, &resumed);
  // Nobody holds the result after this, yet the coroutine stays alive, suspended, for as long as
  // its source does.
  Platform::StartNoWait(std::move(outer));
  EXPECT_FALSE(destroyed);
  source.reset();  // a transport stopping with the request under way
  EXPECT_TRUE(destroyed);
  // Dropping the source is not a failure: the code after the co_await does not run, and only the
  // locals are destroyed.
  EXPECT_FALSE(resumed);
}

TEST(MainThreadQueue, WorkFromOtherThreadsRunsInTheFrameOnTheMainThreadInPostingOrder) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value because the loop will have moved on by the time the work
      // runs; the vectors outlive the drain and are captured by reference.
      MainThreadQueue::Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
        // Work posted while draining waits for the next drain.
        if (i == 2) MainThreadQueue::Post([&] { order.push_back(99); });
      });
    }
  });
  // Joining first means all three items are queued before the frame, and shows that posting alone
  // runs nothing.
  worker.join();
  EXPECT_TRUE(order.empty());
  Platform::Engine::RunFrame(1.0 / 64.0);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (const auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  // The item posted during the frame's drain is still waiting. Leaving it for the next drain keeps
  // work that posts more work from holding up a frame without end.
  EXPECT_EQ(MainThreadQueue::Count(), 1u);
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(order.back(), 99);
}

}  // namespace
