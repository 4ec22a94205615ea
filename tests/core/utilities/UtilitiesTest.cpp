/*
 * Checks small helpers: moving and turning toward a target, returning pooled objects, drawing
 * random enum values, averaging recent earnings and finding targets by distance. Moving and
 * turning scale with the frame time, so their tests first run one frame of 0.5 s, which makes a
 * speed of 4 a step of 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "core/utilities/AverageEarnings.h"
#include "core/utilities/GetTargets2D.h"
#include "core/utilities/Helpers.h"
#include "core/utilities/PoolExtensions.h"
#include "core/utilities/RandomEnum.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Random.h"
#include "platform/physics2d/CircleCollider2D.h"

namespace {

using Core::AbilityType;
using Platform::Engine;
using Platform::GameObject;
using Platform::Vector2;

TEST(HelpersTest, MoveTowardTargetStepsLandsExactlyAndFlattensDepth) {
  Engine::RunFrame(0.5);  // scaled frame time 0.5 s
  GameObject* parent = GameObject::Create("Map");
  // The parent's depth of 3 and the worker's own depth of 1 give each move something to flatten;
  // z() must read 0 afterwards.
  parent->transform()->localZ = 3.0f;
  GameObject* o = GameObject::Create("Worker", parent);
  Platform::Transform* t = o->transform();
  struct Case {
    Vector2 from, target;
    float speed;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, 4, {2, 0}},                   // one step of 4 x 0.5
      {{0, 0}, {0.3f, 0.4f}, 4, {0.3f, 0.4f}},        // within one step: exactly on the target
      {{0.1f, 0.2f}, {0.1f, 0.2f}, 4, {0.1f, 0.2f}},  // on the target: stays
      {{0, 0}, {3, 4}, 10, {3, 4}},                   // step 5 = distance 5
  };
  for (const Case& c : cases) {
    t->SetPosition(c.from);
    // The previous move flattened the depth, so it is set again for each case.
    t->localZ = 1.0f;
    Helpers::MoveTowardTarget(t, c.target, c.speed);
    EXPECT_EQ(t->position(), c.expected) << c.target.x;
    EXPECT_EQ(t->z(), 0.0f);
  }
  GameObject* target = GameObject::Create("Point");
  target->transform()->localPosition = {0, 1};
  t->SetPosition({0, 0});
  // A speed of 100 allows a step of 50, yet the move ends on the target 1 away and does not
  // overshoot.
  Helpers::MoveTowardTarget(t, target->transform(), 100);
  EXPECT_EQ(t->position(), (Vector2{0, 1}));

  // The result is the squared distance, 3 x 3 + 4 x 4 = 25, so limits compared with it must be
  // squared too. Depth counts as well: a gap of 2 gives 4.
  EXPECT_EQ(Helpers::GetDistance({0, 0, 0}, {3, 4, 0}), 25.0f);
  EXPECT_EQ(Helpers::GetDistance({1, 1, 2}, {1, 1, 0}), 4.0f);
  EXPECT_EQ(Helpers::Invisible(Platform::Colors::White).a, 0);
  EXPECT_EQ(Helpers::Visible(Platform::Colors::Clear).a, 255);
}

TEST(HelpersTest, RotateTowardTargetTurnsByAtMostItsLimit) {
  Engine::RunFrame(0.5);
  GameObject* o = GameObject::Create("Turret");
  float angle = 0.0f;
  // Target to the right: up must point along +x, an angle of -90 (270) degrees.
  GameObject* target = GameObject::Create("Target");
  target->transform()->localPosition = {1, 0};
  // The result tells whether the target angle has been reached, and the angle passed in is updated
  // in place. 30 of the 90 degrees are done here, so it is false.
  EXPECT_FALSE(Helpers::RotateTowardTarget(o->transform(), angle, target->transform(), 60.0f));
  EXPECT_EQ(angle, 330.0f);  // 30 degrees (60/s x 0.5 s) the short way round
  // Without a limit the turn is completed in one call.
  EXPECT_TRUE(Helpers::RotateTowardTarget(o->transform(), angle, Vector2{1, 0}));
  EXPECT_EQ(angle, 270.0f);
}

TEST(PoolExtensionsTest, DespawnListReturnsEveryObjectAndEmptiesTheList) {
  Platform::Prefab prefab("Row", [](GameObject&) {});
  std::vector<GameObject*> rows;
  PoolExtensions::DespawnList(rows);
  EXPECT_TRUE(rows.empty());

  GameObject* parent = GameObject::Create("List");
  rows.push_back(PoolExtensions::SpawnHere(prefab, parent));
  rows.push_back(PoolExtensions::SpawnHere(prefab, parent));
  EXPECT_EQ(rows[0]->parent(), parent);
  // The list is emptied along with the despawn, so it keeps no pointers to objects that the pool
  // may hand out again.
  PoolExtensions::DespawnList(rows);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(Platform::ObjectPool::idleCount(prefab), 2u);
}

TEST(RandomEnumTest, NeverTheFirstValueNorAnExcludedOne) {
  Platform::Random::InitState(7);
  std::set<AbilityType> seen;
  // 17 values remain once NONE and the excluded one are left out. 2000 draws make missing any of
  // them extremely unlikely, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 2000; ++i) {
    seen.insert(RandomEnum<AbilityType>::Get({AbilityType::PlusArmor}));
  }
  EXPECT_EQ(seen.count(AbilityType::NONE), 0u);
  EXPECT_EQ(seen.count(AbilityType::PlusArmor), 0u);
  EXPECT_EQ(seen.size(), 17u);  // every other value comes up

  std::vector<AbilityType> allButOne;
  // Every value from 1 to 18 except 9 is excluded, so each draw has a single possible result.
  for (int v = 1; v <= 18; ++v) {
    if (v != 9) allButOne.push_back(static_cast<AbilityType>(v));
  }
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(RandomEnum<AbilityType>::Get(allButOne), AbilityType::IncreaseDodgeTime);
  allButOne.push_back(AbilityType::IncreaseDodgeTime);
  // With nothing left to draw, the call throws instead of falling back to NONE or to an excluded
  // value.
  EXPECT_THROW(RandomEnum<AbilityType>::Get(allButOne), std::invalid_argument);
}

TEST(StudioHelpersTest, AverageEarningsOverAFullRingAndTargetsByDistance) {
  using Core::AverageEarnings;
  AverageEarnings earnings;
  earnings.AddEntry(5);  // no ring yet: ignored
  EXPECT_EQ(earnings.GetAverage(), 0.0);
  earnings.SetupEarnings(3);
  earnings.AddEntry(3);
  earnings.AddEntry(6);
  // Until the ring is full, the average covers only the entries made: (3 + 6) / 2 = 4.5, not 9 /
  // 3.
  EXPECT_EQ(earnings.GetAverage(), 4.5);
  earnings.AddEntry(9);
  earnings.AddEntry(12);  // overwrites the 3
  // The ring now holds 6, 9 and 12, which average 9.
  EXPECT_EQ(earnings.GetAverage(), 9.0);

  // The objects are created out of order so that sorting shows, and the one at 9 lies outside the
  // search radius of 4, leaving 3 hits.
  for (float x : {3.0f, 1.0f, 2.0f, 9.0f}) {
    GameObject* o = GameObject::Create(std::string("T").append(std::to_string(int(x))));
    o->transform()->localPosition = {x, 0};
    o->AddComponent<Platform::CircleCollider2D>(0.1f);
  }
  GameObject* me = GameObject::Create("Me");
  Core::Target2DHits hits;
  Core::GetTargets2D::GetTarget2DHitsSortedOrder(hits, me->transform(), 4.0f,
                                                 Core::TargetPriority::Closest);
  ASSERT_EQ(hits.Hits, 3);
  EXPECT_EQ(hits.ValidHits[0]->gameObject()->name, "T1");
  EXPECT_EQ(hits.ValidHits[2]->gameObject()->name, "T3");
  // The same hits object is used again, so the second search must replace the first one's order.
  Core::GetTargets2D::GetTarget2DHitsSortedOrder(hits, me->transform(), 4.0f,
                                                 Core::TargetPriority::Farthest);
  EXPECT_EQ(hits.ValidHits[0]->gameObject()->name, "T3");
}

}  // namespace
