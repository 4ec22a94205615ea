#include <gtest/gtest.h>

#include <string>

#include "calculators/CalculatorTestSupport.h"
#include "core/events/EventsController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "round/ReactorController.h"
#include "round/view/ReactorPrefab.h"

namespace OvreluxTest {
namespace {

using Core::EventsController;
using Round::ReactorController;
using Round::ReactorPrefab;

class ReactorViewTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    reactor = ReactorPrefab::Create(nullptr, {0, 3});
  }
  // One pause of the poller (0.5 s at 1/64 s frames).
  static void HalfSecond() { Platform::Engine::RunFrames(32, 1.0 / 64); }
  const std::string& HeatState() const { return reactor->animator->currentState(); }

  ReactorPrefab* reactor = nullptr;
};

// The maximum heat of a fresh save is 50. Heat from 70 % up keeps the last state;
// a jump across a band never shows it.
TEST_F(ReactorViewTest, HeatStatesFollowTheBandsAtEachHalfSecond) {
  ASSERT_EQ(ReactorController::MaxTemperature(), 50.0f);
  struct Step {
    double heat;
    const char* state;
  };
  const Step steps[] = {{-5, "State1"}, {4.995, "State1"}, {5, "State2"},  {14.995, "State2"},
                        {15, "State3"}, {22.5, "State4"},  {30, "State5"}, {34.995, "State5"},
                        {35, "State5"}, {47.5, "State5"},  {0, "State1"},  {25, "State4"},
                        {40, "State4"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.heat);
    ReactorController::CurrentTemperature = step.heat;
    HalfSecond();
    EXPECT_EQ(HeatState(), step.state);
    EXPECT_EQ(reactor->currentState, step.state);
  }
  // The picture follows the state.
  Platform::Engine::RunFrame(1.0 / 64);
  EXPECT_EQ(reactor->reactorImage->sprite, Platform::Sprites::Get("reactor/state4"));
}

// The same state chosen again sets no trigger: the state's animation runs on.
TEST_F(ReactorViewTest, TheSameStateIsNotTriggeredAgain) {
  ReactorController::CurrentTemperature = 10;
  HalfSecond();
  ASSERT_EQ(HeatState(), "State2");
  const double played = reactor->animator->playbackTime();
  HalfSecond();
  EXPECT_GT(reactor->animator->playbackTime(), played);
}

TEST_F(ReactorViewTest, AMeltdownExplodesWithTheSoundADelayLaterAndARestartRebuilds) {
  ReactorController::CurrentTemperature = 20;
  HalfSecond();
  ReactorController::CurrentTemperature = 60;
  ReactorController::UpdateReactor(0.0f);  // raises ReactorDead

  EXPECT_EQ(reactor->reactorImage->color.a, 0);
  EXPECT_EQ(HeatState(), "State1");
  EXPECT_EQ(reactor->animatorDead->currentState(), "Explosion");
  EXPECT_EQ(reactor->currentState, "Explosion");
  EXPECT_FALSE(reactor->alive);
  EXPECT_TRUE(reactor->reactiorExplosionSound.IsPlaying());
  EXPECT_FALSE(reactor->reactiorExplosionSound.IsSounding());
  Platform::Engine::RunFrames(6, 1.0 / 64);
  EXPECT_FALSE(reactor->reactiorExplosionSound.IsSounding());
  Platform::Engine::RunFrames(1, 1.0 / 64);  // 0.109 s
  EXPECT_TRUE(reactor->reactiorExplosionSound.IsSounding());
  // The poller has stopped; the wreck is drawn.
  ReactorController::CurrentTemperature = 20;
  HalfSecond();
  EXPECT_EQ(HeatState(), "State1");
  EXPECT_EQ(reactor->reactorDeadImage->sprite, Platform::Sprites::Get("reactor/dead"));

  // A retry raises RoundRestarted twice: one poller, the reactor standing at State1.
  ReactorController::CurrentTemperature = 0;
  EventsController::FireRoundRestarted();
  EventsController::FireRoundRestarted();
  EXPECT_EQ(Platform::Routines::Count(), 1u);
  EXPECT_EQ(reactor->currentState, "State1");
  EXPECT_EQ(HeatState(), "State1");
  EXPECT_TRUE(reactor->alive);
  EXPECT_EQ(reactor->reactorImage->color.a, 255);
  EXPECT_FALSE(reactor->reactorDeadImage->sprite.Valid());
  EXPECT_FALSE(reactor->reactiorExplosionSound.IsPlaying());
  ReactorController::CurrentTemperature = 20;
  HalfSecond();
  EXPECT_EQ(HeatState(), "State3");
  EXPECT_FALSE(reactor->reactorDeadImage->sprite.Valid());
}

}  // namespace
}  // namespace OvreluxTest
