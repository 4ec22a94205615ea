/*
 * Drives an animator and a particle system through real engine frames and checks what they report.
 * SetTrigger acts at once, so the state changes without a frame, while playback time moves only as
 * frames run. The controller built by Walk supplies the transitions and names the parameter that
 * sets the speed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using Platform::Animator;
using Platform::AnimatorController;
using Platform::Engine;
using Platform::GameObject;

// A power of two is exact in binary, so 64 steps add up to exactly 1.0 and times can be compared
// with EXPECT_EQ.
constexpr double kFrame = 1.0 / 64.0;

std::shared_ptr<const AnimatorController> Walk() {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "Idle";
  c->transitions = {{"RunUp", "RunUp"}, {"Dead", "Dead"}};
  c->speedParameter = "RunSpeed";
  return c;
}

TEST(AnimatorTest, TriggersSwitchStatesAndUnknownOnesStaySetUntilReset) {
  auto* a = GameObject::Create("W")->AddComponent<Animator>(Walk());
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetTrigger("RunUp");
  EXPECT_EQ(a->currentState(), "RunUp");
  EXPECT_FALSE(a->GetTrigger("RunUp"));  // consumed by its transition

  a->SetTrigger("Wave");  // no transition: stays set
  EXPECT_TRUE(a->GetTrigger("Wave"));
  EXPECT_EQ(a->lastTrigger(), "Wave");
  EXPECT_EQ(a->currentState(), "RunUp");
  a->ResetTrigger("Wave");
  EXPECT_FALSE(a->GetTrigger("Wave"));
}

TEST(AnimatorTest, PlaybackTimeRestartsOnAStateChangeAndFollowsTheSpeedParameter) {
  auto* a = GameObject::Create("W")->AddComponent<Animator>(Walk());
  a->SetTrigger("RunUp");
  Engine::RunFrames(64, kFrame);
  EXPECT_EQ(a->playbackTime(), 1.0);  // speed 1 while the parameter is unset
  a->SetFloat("RunSpeed", 0.5f);
  Engine::RunFrames(64, kFrame);
  // The earlier second counts in full and the new speed covers only later frames: 1.0 + 64 *
  // (1/64) * 0.5 = 1.5.
  EXPECT_EQ(a->playbackTime(), 1.5);
  EXPECT_EQ(a->GetFloat("RunSpeed"), 0.5f);
  a->SetTrigger("Dead");
  EXPECT_EQ(a->playbackTime(), 0.0);
}

TEST(AnimatorTest, ParticlesRecordPlayAndStop) {
  auto* p = GameObject::Create("Boost")->AddComponent<Platform::ParticleSystem>();
  EXPECT_FALSE(p->isPlaying());
  Engine::RunFrames(2, kFrame);
  p->Play();
  const double started = p->startedAt();
  // Time has to move between the two Play calls, or a restart would give the same start time and
  // go unnoticed.
  Engine::RunFrame(kFrame);
  p->Play();  // playing on keeps the start
  EXPECT_EQ(p->startedAt(), started);
  EXPECT_TRUE(p->isEmitting());
  p->emission.enabled = false;
  EXPECT_FALSE(p->isEmitting());
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
}

}  // namespace
