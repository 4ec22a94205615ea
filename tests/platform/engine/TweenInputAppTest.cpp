/*
 * Drives tweens and pointer input through whole engine frames, and application events through
 * direct Notify calls. The tween tests count frames to reach a known point of the animation and
 * then compare the scale exactly. The input test queues events before a frame and records from an
 * Input-phase system what that frame sees. The application test writes behaviours and subscribers
 * into one log, so that their order can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Tweens;
using Platform::Vector2;
using ::testing::ElementsAre;

// A power of two is exact in binary, so frame times add up without error: 16 frames are exactly
// 0.25 seconds, which the exact comparisons below rely on.
constexpr double kFrame = 1.0 / 64.0;

TEST(TweenTest, ScaleToReachesItsTargetOnScaledOrUnscaledTime) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Tweens::ScaleTo(a, {2, 2}, 0.25f);
  Tweens::ScaleTo(b, {2, 2}, 0.25f, Platform::Ease::Smooth, true);
  // Scaled time now stands still, so a keeps its scale while b, started with the unscaled flag,
  // goes on.
  Platform::Time::SetTimeScale(0.0f);
  Engine::RunFrames(8, kFrame);
  EXPECT_EQ(a->transform()->localScale, Vector2(1, 1));
  EXPECT_EQ(b->transform()->localScale, Vector2(1.5f, 1.5f));  // smoothstep(0.5) = 0.5
  Engine::RunFrames(8, kFrame);
  EXPECT_EQ(b->transform()->localScale, Vector2(2, 2));
  // The finished tween of b is gone; the frozen one of a still counts.
  EXPECT_EQ(Tweens::Count(), 1u);
}

TEST(TweenTest, PulseReturnsToItsBaseAndANewTweenReplacesIt) {
  GameObject* a = GameObject::Create("A");
  a->transform()->localScale = {2, 2};
  // The factor applies to the current scale: 2 * 1.5 = 3 at the peak, reached after 16 of the 32
  // frames that make up 0.5 seconds.
  Tweens::Pulse(a, 1.5f, 0.5f);
  Engine::RunFrames(16, kFrame);
  EXPECT_EQ(a->transform()->localScale, Vector2(3, 3));  // the peak, half-way
  Engine::RunFrames(16, kFrame);
  EXPECT_EQ(a->transform()->localScale, Vector2(2, 2));
  EXPECT_EQ(Tweens::Count(), 0u);

  auto pulse = Tweens::Pulse(a, 1.5f, 0.5f, 0);
  Engine::RunFrames(5, kFrame);
  Tweens::ScaleTo(a, {1, 1}, 0.0f);  // at once; the pulse is stopped first
  // No frame has run since ScaleTo, so both the stop and the new scale must take effect inside
  // that call.
  EXPECT_FALSE(Tweens::IsRunning(pulse));
  EXPECT_EQ(a->transform()->localScale, Vector2(1, 1));
}

TEST(InputTest, EventsPushedBetweenFramesAreTheNextFramesEvents) {
  std::vector<std::size_t> seen;
  Engine::AddSystem(Platform::FramePhase::Input,
                    [&] { seen.push_back(Platform::Input::events().size()); });
  Platform::Input::Push({Platform::PointerEvent::Type::Down, {10, 20}, 0});
  Platform::Input::Push({Platform::PointerEvent::Type::Up, {10, 20}, 0});
  Engine::RunFrame(kFrame);
  Engine::RunFrame(kFrame);
  // Down and Up stay two separate events within one frame, and the second frame finds the queue
  // emptied. The position outlasts the events.
  EXPECT_THAT(seen, ElementsAre(2u, 0u));
  EXPECT_EQ(Platform::Input::pointerPosition(), Vector2(10, 20));
  EXPECT_FALSE(Platform::Input::pointerHeld());
}

TEST(ApplicationTest, EventsReachActiveBehavioursThenSubscribersAndQuitOnce) {
  std::vector<std::string> log;
  struct Listener : Platform::Behaviour {
    // A local struct cannot use the test's local variables, so each listener gets a pointer to the
    // shared log.
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  GameObject::Create("L")->AddComponent<Listener>()->log = &log;
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<Listener>()->log = &log;
  // Its listener writes to the same log, so a call that reached an inactive object would show up
  // as a doubled entry.
  off->SetActive(false);
  Platform::Application::SubscribeFocus(
      [&](bool f) { log.push_back(f ? "sub-focus" : "sub-blur"); });
  Platform::Application::SubscribeQuit([&] { log.push_back("sub-quit"); });
  Platform::Application::SubscribeStall([&] { log.push_back("sub-stall"); });
  Platform::Application::NotifyFocus(false);
  Platform::Application::NotifyPause(true);
  Platform::Application::NotifyStall();  // subscribers only
  Platform::Application::NotifyQuit();
  Platform::Application::NotifyQuit();
  // Each event appears once, the behaviour before the subscriber. Pause has no subscriber here,
  // and the second NotifyQuit adds nothing.
  EXPECT_THAT(log, ElementsAre("blur", "sub-blur", "pause", "sub-stall", "quit", "sub-quit"));
}

}  // namespace
