/*
 * Checks how the pool builds, hands out, takes back and reuses instances of a prefab. Spawn runs
 * the builder only when no idle instance is left; Despawn switches the instance off and keeps it
 * for the next Spawn. The fixture counts builder runs and records callbacks, so a test can tell a
 * reused instance from a new one. Scene changes matter too, since idle instances outlive them and
 * spawned ones do not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/SceneManager.h"

namespace {

using EngineTest::Recorder;
using Platform::GameObject;
using Platform::ObjectPool;
using Platform::Prefab;
using Platform::Vector2;
using ::testing::ElementsAre;

// Holds state that shows reuse: a rebuilt instance would start again with value 0, and a second
// Awake would raise the count.
struct Counter : Platform::Behaviour {
  int value = 0;
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

class PoolTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  int builds = 0;
  // Runs once per new instance, not once per spawn, so builds stays at 1 while instances are being
  // reused. It captures the fixture, so the prefab must not be used after the test.
  Prefab panel{"Panel", [this](GameObject& root) {
                 ++builds;
                 root.AddComponent<Counter>();
                 root.AddComponent<Recorder>("Panel", &log);
                 GameObject::Create("Child", &root)->AddComponent<Recorder>("Child", &log);
               }};
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(PoolTest, SpawnWakesAfterTheBuilderThenRunsTheSpawnHook) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* a = ObjectPool::Spawn(panel, parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(a->name, "Panel");
  // The spawn hook reaches the whole tree, and only after every object in it is awake and enabled.
  EXPECT_THAT(Take(), ElementsAre("Panel.Awake", "Panel.OnEnable", "Child.Awake", "Child.OnEnable",
                                  "Panel.OnSpawned", "Child.OnSpawned"));
  EXPECT_TRUE(ObjectPool::IsSpawned(a));
  ObjectPool::Despawn(a);
  // The despawn hooks come before OnDisable, so they run while the objects are still active.
  EXPECT_THAT(Take(), ElementsAre("Panel.OnDespawned", "Child.OnDespawned", "Panel.OnDisable",
                                  "Child.OnDisable"));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(ObjectPool::Despawn(a));  // a second despawn does nothing
  EXPECT_THAT(Take(), ::testing::IsEmpty());
}

TEST_F(PoolTest, ReusedInstancesKeepTheirFieldsAndAreNotRebuilt) {
  GameObject* a = ObjectPool::Spawn(panel, nullptr);
  a->GetComponent<Counter>()->value = 42;
  ObjectPool::Despawn(a);
  EXPECT_EQ(ObjectPool::idleCount(panel), 1u);
  GameObject* parent = GameObject::Create("Other");
  GameObject* b = ObjectPool::Spawn(panel, parent);
  EXPECT_EQ(b, a);
  EXPECT_EQ(builds, 1);
  // The pool does not reset fields, so a component has to restore its own starting values when it
  // is spawned again.
  EXPECT_EQ(b->GetComponent<Counter>()->value, 42);
  EXPECT_EQ(b->GetComponent<Counter>()->awakeCount, 1);
  // The only instance is in use again, so this call has to build a second one.
  GameObject* c = ObjectPool::Spawn(panel, parent);
  EXPECT_NE(c, a);
  EXPECT_EQ(builds, 2);
}

TEST_F(PoolTest, SpawnAtAPositionAndDespawnAll) {
  GameObject* area = GameObject::Create("Area");
  area->transform()->localPosition = {100, 50};
  GameObject* a = ObjectPool::Spawn(panel, Vector2{3, 4}, 0.0f);
  GameObject* b = ObjectPool::Spawn(panel, Vector2{110, 60}, 0.0f, area);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->transform()->position(), Vector2(3, 4));
  // The position given is in world space, so under a parent at (100, 50) the point (110, 60)
  // becomes the local offset (10, 10).
  EXPECT_EQ(b->transform()->localPosition, Vector2(10, 10));
  EXPECT_EQ(ObjectPool::spawnedCount(), 2u);
  Take();
  ObjectPool::DespawnAll();
  EXPECT_EQ(ObjectPool::spawnedCount(), 0u);
  EXPECT_EQ(ObjectPool::idleCount(panel), 2u);
  EXPECT_EQ(Take().front(), "Panel.OnDespawned");
}

TEST_F(PoolTest, IdleInstancesSurviveASceneChangeAndSpawnedOnesGoWithTheirScene) {
  Platform::SceneManager::RegisterScene("S", [](Platform::Scene&) {});
  GameObject* sceneParent = GameObject::Create("SceneParent");
  GameObject* kept = ObjectPool::Spawn(panel, sceneParent);
  GameObject* lost = ObjectPool::Spawn(panel, sceneParent);
  // Both instances started under the same scene object. Returning this one is what saves it from
  // the scene change; the other is destroyed with its parent.
  ObjectPool::Despawn(kept);
  Platform::ObjectRef<GameObject> lostRef(lost);
  Platform::SceneManager::LoadScene("S");
  EXPECT_FALSE(lostRef);
  // Destroyed instances also leave the pool's count of spawned objects.
  EXPECT_EQ(ObjectPool::spawnedCount(), 0u);
  EXPECT_EQ(ObjectPool::Spawn(panel, nullptr), kept);
}

// A screen that returns its rows when it is disabled, and so also while its scene is
// being destroyed: rows on their way out are not kept for reuse.
struct RowOwner : Platform::Behaviour {
  std::vector<GameObject*> rows;
  void OnDisable() override {
    // The scene change calls this after the rows have already been marked for destruction along
    // with their screen.
    for (GameObject* row : rows) ObjectPool::Despawn(row);
    rows.clear();
  }
};

TEST_F(PoolTest, InstancesDespawnedWhileTheirSceneIsDestroyedAreNotReused) {
  Platform::SceneManager::RegisterScene("S", [](Platform::Scene&) {});
  GameObject* screen = GameObject::Create("Screen");
  auto* owner = screen->AddComponent<RowOwner>();
  GameObject* row = ObjectPool::Spawn(panel, screen);
  owner->rows.push_back(row);
  Platform::ObjectRef<GameObject> rowRef(row);
  Platform::SceneManager::LoadScene("S");
  EXPECT_FALSE(rowRef);
  // Keeping the row would leave the pool holding an object about to be freed, and the next Spawn
  // would hand it out.
  EXPECT_EQ(ObjectPool::idleCount(panel), 0u);
  GameObject* fresh = ObjectPool::Spawn(panel, nullptr);
  // The second build shows that the new instance did not come from the pool.
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(PoolTest, DespawningAnObjectThePoolDidNotSpawnIsRefused) {
  GameObject* stranger = GameObject::Create("Stranger");
  // The refusal also leaves the object untouched, so it stays active.
  EXPECT_FALSE(ObjectPool::Despawn(stranger));
  EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolTest, SpawnInsideASceneBuilderRunsHooksAfterTheSceneWoke) {
  Platform::SceneManager::RegisterScene("S", [&](Platform::Scene&) {
    GameObject::Create("Host")->AddComponent<Recorder>("Host", &log);
    // Inside a builder nothing wakes yet, so the pool has to hold its spawn hooks back until the
    // scene's objects are awake, Host included.
    ObjectPool::Spawn(panel, nullptr);
  });
  Platform::SceneManager::LoadScene("S");
  EXPECT_THAT(Take(),
              ElementsAre("Host.Awake", "Host.OnEnable", "Panel.Awake", "Panel.OnEnable",
                          "Child.Awake", "Child.OnEnable", "Panel.OnSpawned", "Child.OnSpawned"));
}

}  // namespace
