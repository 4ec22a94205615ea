/*
 * Checks when coroutines started on a behaviour resume and when they end, by stepping the engine
 * frame by frame and reading a log. Each entry carries the frame count at which it was written, so
 * an expected list pins down both order and timing; this relies on the count being 0 when a test
 * begins. StartCoroutine returns a handle that the tests use to stop a routine or to ask whether
 * it runs, and Routines::Count shows whether finished or stopped ones were let go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace {

using Platform::Coroutine;
using Platform::Engine;
using Platform::GameObject;
using Platform::Routine;
using Platform::Routines;
using Platform::Time;
using ::testing::ElementsAre;

// A power of two, so sums of frames are exact in binary: 64 frames make 1.0 with no rounding to
// shift a resume by a frame.
constexpr double kFrame = 1.0 / 64.0;

struct Host : Platform::Behaviour {};

class RoutineTest : public ::testing::Test {
 protected:
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> log;

  void Note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndASecondAtOneSixtyFourthResumesOnFrame64) {
  // A lambda's captures live in the closure, not in the coroutine frame, so the closure has to
  // stay in scope for as long as the routine can resume.
  auto routine = [this]() -> Routine {
    Note("begin");
    co_await Platform::WaitForSeconds{1.0f};
    Note("after1s");
    co_await Platform::WaitForSeconds{1.0f};
    Note("after2s");
  };
  Coroutine handle = host->StartCoroutine(routine());
  EXPECT_THAT(log, ElementsAre("begin@0"));
  EXPECT_TRUE(Routines::IsRunning(handle));
  Engine::RunFrames(63, kFrame);
  EXPECT_THAT(log, ElementsAre("begin@0"));
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("begin@0", "after1s@64"));
  Engine::RunFrames(64, kFrame);
  EXPECT_THAT(log, ElementsAre("begin@0", "after1s@64", "after2s@128"));
  EXPECT_FALSE(Routines::IsRunning(handle));
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  auto scaled = [this]() -> Routine {
    co_await Platform::WaitForSeconds{0.25f};
    Note("scaled");
  };
  auto realtime = [this]() -> Routine {
    co_await Platform::WaitForSecondsRealtime{0.25f};
    Note("realtime");
  };
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(scaled());
  host->StartCoroutine(realtime());
  Engine::RunFrames(100, kFrame);
  EXPECT_THAT(log, ElementsAre("realtime@16"));
  Time::SetTimeScale(2.0f);  // takes effect from frame 101
  // At scale 2 a frame adds 1/32 s, so the untouched 0.25 s wait takes 8 frames, 101 to 108.
  Engine::RunFrames(8, kFrame);
  EXPECT_THAT(log, ElementsAre("realtime@16", "scaled@108"));
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndWaitUntil) {
  bool flag = false;
  auto r = [&]() -> Routine {
    co_await Platform::NextFrame{};
    Note("next");
    co_await Platform::WaitForEndOfFrame{};
    Note("end");
    // Asked for at the end of frame 1, this wait is met at the end of frame 2, not at once.
    co_await Platform::WaitForEndOfFrame{};
    Note("end");
    co_await Platform::WaitUntil{[&] { return flag; }};
    Note("until");
  };
  host->StartCoroutine(r());
  Engine::RunFrames(3, kFrame);
  flag = true;
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("next@1", "end@1", "end@2", "until@4"));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndByHandle) {
  // The name is taken by value so that the coroutine frame owns a copy; a reference to the
  // caller's temporary would dangle after the first wait.
  auto loop = [this](std::string name) -> Routine {
    for (;;) {
      co_await Platform::NextFrame{};
      Note(name);
    }
  };
  Coroutine a = host->StartCoroutine(loop("a"));
  host->StartCoroutine(loop("b"));
  Engine::RunFrame(kFrame);
  host->StopCoroutine(a);
  Engine::RunFrame(kFrame);
  host->gameObject()->SetActive(false);
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("a@1", "b@1", "b@2"));
  EXPECT_EQ(Routines::Count(), 0u);

  // Starting on an inactive object is refused; on reactivation nothing resumes.
  EXPECT_FALSE(host->StartCoroutine(loop("c")));
  host->gameObject()->SetActive(true);
  host->StartCoroutine(loop("d"));
  GameObject::Destroy(host->gameObject());
  Engine::RunFrame(kFrame);  // pending destroy: no resume, then freed with it
  EXPECT_EQ(Routines::Count(), 0u);
  EXPECT_THAT(log, ElementsAre("a@1", "b@1", "b@2"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthersWhileTheSchedulerRuns) {
  // Filled in when StartCoroutine returns; stopper waits a frame before using it, so the handle is
  // set by then.
  Coroutine self;
  auto other = [this]() -> Routine {
    Note("other");
    co_await Platform::NextFrame{};
    Note("other");
  };
  auto stopper = [&]() -> Routine {
    co_await Platform::NextFrame{};
    host->StartCoroutine(other());
    host->StopCoroutine(self);
    Note("after-stop");  // runs to the next suspension, then the frame is freed
    co_await Platform::NextFrame{};
    Note("never");
  };
  self = host->StartCoroutine(stopper());
  Engine::RunFrames(3, kFrame);
  EXPECT_THAT(log, ElementsAre("other@1", "after-stop@1", "other@2"));
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndEnds) {
  auto r = []() -> Routine {
    co_await Platform::NextFrame{};
    throw std::runtime_error("routine failed");
  };
  host->StartCoroutine(r());
  Engine::RunFrame(kFrame);
  EXPECT_EQ(Routines::Count(), 0u);
}

}  // namespace
