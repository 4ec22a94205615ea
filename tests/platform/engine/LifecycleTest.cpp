/*
 * Pins down the order in which the engine calls behaviours: within a frame, on activation, on
 * destruction and across scene changes. Recorder components append "tag.Step" to a log shared by
 * the fixture, and each test runs frames and compares the log with the exact sequence it expects.
 * A recorder's hook lets a test act from inside a callback, to change objects while the engine is
 * walking over them. Destruction is deferred, so its effects show only after a frame ends or
 * FlushDestroyed is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

namespace {

using EngineTest::Recorder;
using Platform::Engine;
using Platform::FramePhase;
using Platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 64.0;

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;

  // The tag names both the object and its recorder, so log lines and path lookups use the same
  // word. Under an active parent, or none, Awake and OnEnable are logged before this returns.
  Recorder* Make(const std::string& tag, GameObject* parent = nullptr) {
    return GameObject::Create(tag, parent)->AddComponent<Recorder>(tag, &log);
  }
  // Empties the log while returning it, so each expectation sees only the steps since the last
  // call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, FrameRunsPhasesInOrderOverObjectsInActivationOrder) {
  // Each system logs the number of its phase, which shows where systems run relative to the
  // behaviour callbacks: system1 comes after every FixedUpdate and before the first Update.
  for (auto phase : {FramePhase::Input, FramePhase::Fixed, FramePhase::Update, FramePhase::Routines,
                     FramePhase::EndOfFrame, FramePhase::Tweens, FramePhase::Render}) {
    Engine::AddSystem(phase,
                      [this, phase] { log.push_back("system" + std::to_string(int(phase))); });
  }
  Make("A");
  Make("B");
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("system0", "A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
                                  "system1", "A.Update", "B.Update", "system2", "system3",
                                  "system4", "system5", "system6"));
  // The second frame has no Start lines, because Start runs once, before the object's first
  // FixedUpdate.
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(),
              ElementsAre("system0", "A.FixedUpdate", "B.FixedUpdate", "system1", "A.Update",
                          "B.Update", "system2", "system3", "system4", "system5", "system6"));
}

TEST_F(LifecycleTest, ObjectsActivatedDuringAFrameStepFromTheNextFrame) {
  Recorder* a = Make("A");
  GameObject* late = GameObject::Create("C");
  // Switching the object off before adding the recorder holds back its Awake until the hook
  // activates it.
  late->SetActive(false);
  late->AddComponent<Recorder>("C", &log);
  a->hook = [&](const std::string& step) {
    // The hook runs on every step of A, so the frame count limits the activation to the first
    // frame.
    if (step == "Update" && Platform::Time::frameCount() == 1) {
      late->SetActive(true);
      Make("D");
    }
  };
  Take();
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "C.Awake", "C.OnEnable",
                                  "D.Awake", "D.OnEnable"));
  // C comes before D because it was activated first, although both joined in the same frame.
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("C.Start", "D.Start", "A.FixedUpdate", "C.FixedUpdate",
                                  "D.FixedUpdate", "A.Update", "C.Update", "D.Update"));
}

TEST_F(LifecycleTest, ObjectsDeactivatedOrDestroyedEarlierInTheFrameAreSkipped) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  Recorder* c = Make("C");
  Engine::RunFrame(kFrame);
  Take();
  a->hook = [&](const std::string& step) {
    if (step != "Update") return;
    // Both changes happen in A's Update, before B and C have had theirs, so neither may get an
    // Update in this frame.
    b->gameObject()->SetActive(false);
    GameObject::Destroy(c->gameObject());
  };
  Engine::RunFrame(kFrame);
  // B is disabled at once; C is destroyed at the end of the frame and gets no step.
  EXPECT_THAT(Take(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "A.Update",
                                  "B.OnDisable", "C.OnDisable", "C.OnDestroy"));
  EXPECT_EQ(GameObject::FindWithPath("C", true), nullptr);
  // B is only inactive, so a search that includes inactive objects still finds it.
  EXPECT_NE(GameObject::FindWithPath("B", true), nullptr);
}

TEST_F(LifecycleTest, ActiveFlagsCascadeAndAwakeWaitsForFirstActivation) {
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  Recorder* child = Make("Child", root);
  EXPECT_THAT(Take(), IsEmpty());
  // An object keeps its own active flag when a parent is off; only the combined state in the
  // hierarchy turns false.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());

  root->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.Awake", "Child.OnEnable"));
  // Awake is not repeated on a second activation; only the disable and enable pair is.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.OnDisable", "Child.OnEnable"));

  child->SetEnabled(false);
  EXPECT_FALSE(child->isActiveAndEnabled());
  // While the component is disabled, switching the root off and on must log nothing. The single
  // pair expected below comes from the two SetEnabled calls alone.
  root->SetActive(false);
  root->SetActive(true);
  child->SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("Child.OnDisable", "Child.OnEnable"));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyForTheWholeTreeAndFreesIt) {
  Recorder* parent = Make("P");
  Recorder* child = Make("K", parent->gameObject());
  // These references turn false once their target is freed, so they can be tested after the flush,
  // when the raw pointers must no longer be used.
  Platform::ObjectRef<Recorder> parentRef(parent);
  Platform::ObjectRef<GameObject> childRef(child->gameObject());
  Take();
  GameObject::Destroy(parent->gameObject());
  // Destroy marks the whole tree at once, but callbacks and freeing wait for the flush.
  EXPECT_TRUE(child->gameObject()->isDestroying());
  EXPECT_THAT(Take(), IsEmpty());  // deferred
  Engine::FlushDestroyed();
  // The whole tree is disabled before any of it is destroyed, parents first in both passes.
  EXPECT_THAT(Take(), ElementsAre("P.OnDisable", "K.OnDisable", "P.OnDestroy", "K.OnDestroy"));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
}

// OnDisable and OnDestroy are owed only to components that had their Awake, and this one never
// became active.
TEST_F(LifecycleTest, NeverActivatedObjectsGetNoDestroyCall) {
  GameObject* o = GameObject::Create("O");
  o->SetActive(false);
  o->AddComponent<Recorder>("O", &log);
  GameObject::Destroy(o);
  Engine::FlushDestroyed();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, CallbacksMayCreateAndDestroyObjectsSafely) {
  Recorder* a = Make("A");
  // Both actions happen while the engine is destroying A. B, queued from OnDisable, still goes in
  // the same flush, and the object created in OnDestroy wakes at once.
  a->hook = [&](const std::string& step) {
    if (step == "OnDestroy") Make("FromDestroy");
    if (step == "OnDisable") GameObject::Destroy(GameObject::FindWithPath("B"));
  };
  Make("B");
  Engine::RunFrame(kFrame);
  Take();
  GameObject::Destroy(a->gameObject());
  Engine::RunFrame(kFrame);
  // A was destroyed before the frame: it takes no steps and goes at the frame's end.
  EXPECT_THAT(Take(), ElementsAre("B.FixedUpdate", "B.Update", "A.OnDisable", "A.OnDestroy",
                                  "FromDestroy.Awake", "FromDestroy.OnEnable", "B.OnDisable",
                                  "B.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Recorder* a = Make("A");
  Take();
  GameObject::Destroy(a);
  // The component stops being found as soon as it is marked, though its memory stays valid until
  // the flush, which is why it can still be asked for its object.
  EXPECT_EQ(a->gameObject()->GetComponent<Recorder>(), nullptr);
  Engine::FlushDestroyed();
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_NE(GameObject::FindWithPath("A"), nullptr);
}

TEST_F(LifecycleTest, AnExceptionInABehaviourIsLoggedAndTheFrameGoesOn) {
  Recorder* a = Make("A");
  Make("B");
  // The recorder logs a step before it calls the hook, so A.Update appears in the log even though
  // the hook throws.
  a->hook = [](const std::string& step) {
    if (step == "Update") throw std::runtime_error("boom");
  };
  Take();
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
                                  "A.Update", "B.Update"));
}

TEST_F(LifecycleTest, HierarchyPathsTransformsAndReparenting) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  EXPECT_EQ(root->Find("A/B"), b);
  // A path may start below the root: "A/B" finds the same object as "Root/A/B". Find on an object,
  // by contrast, starts at its direct children, so "B" alone fails below.
  EXPECT_EQ(GameObject::FindWithPath("A/B"), b);
  EXPECT_EQ(GameObject::FindWithPath("Root/A/B"), b);
  EXPECT_EQ(root->Find("B"), nullptr);
  a->SetActive(false);
  // One inactive object on the path hides everything under it, unless the second argument asks for
  // inactive objects too.
  EXPECT_EQ(GameObject::FindWithPath("A/B"), nullptr);
  EXPECT_EQ(GameObject::FindWithPath("A/B", true), b);
  a->SetActive(true);

  root->transform()->localPosition = {10, 20};
  root->transform()->localScale = {2, 2};
  a->transform()->localPosition = {1, 1};
  // The parent's scale applies to the local offset before its position is added: 10 + 1 * 2 = 12
  // and 20 + 1 * 2 = 22.
  EXPECT_EQ(a->transform()->position(), Platform::Vector2(12, 22));
  b->SetParent(nullptr);  // keeps its world position
  EXPECT_EQ(b->transform()->position(), Platform::Vector2(12, 22));
  // To keep its size in the world, B takes over the scale of 2 that it used to inherit from the
  // root.
  EXPECT_EQ(b->transform()->localScale, Platform::Vector2(2, 2));
  // With false the local values stay as they are and are read relative to the new parent, so the
  // object moves in the world.
  b->SetParent(root, false);
  EXPECT_EQ(b->transform()->localPosition, Platform::Vector2(12, 22));
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1u);
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->child(0), b);
  root->SetParent(b);  // a cycle is refused
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(LifecycleTest, SceneBuilderWiresBeforeAwakeAndSceneChangeReplacesObjects) {
  // Awake writes through a pointer that is null until the builder sets it, so this works only if
  // Awake waits for the builder to finish.
  struct Wired : Platform::Behaviour {
    int* seen = nullptr;
    int value = 0;
    void Awake() override { *seen = value; }
  };
  int seen = -1;
  Platform::SceneManager::RegisterScene("First", [&](Platform::Scene&) {
    auto* w = GameObject::Create("W")->AddComponent<Wired>();
    w->seen = &seen;
    w->value = 7;
    Make("S");
  });
  Platform::SceneManager::RegisterScene("Second", [&](Platform::Scene&) { Make("T"); });
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>("Kept", &log);
  // Marked objects are left alone by both loads below, so Kept adds no lines to the log.
  GameObject::DontDestroyOnLoad(kept);

  Platform::SceneManager::LoadScene("First");
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(Platform::SceneManager::GetActiveScene().name(), "First");
  Take();
  Platform::SceneManager::LoadScene("Second");
  EXPECT_THAT(Take(), ElementsAre("S.OnDisable", "S.OnDestroy", "T.Awake", "T.OnEnable"));
  EXPECT_EQ(GameObject::FindWithPath("Kept"), kept);
  EXPECT_EQ(GameObject::FindWithPath("W"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Platform::SceneManager::RegisterScene("Next", [&](Platform::Scene&) { Make("N"); });
  Make("Old");
  auto op = Platform::SceneManager::LoadSceneAsync("Next");
  ASSERT_NE(op, nullptr);
  // This has to be set before the first frame runs, or the scene could be activated at once.
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress(), 0.0f);
  Take();
  Engine::RunFrames(3, kFrame);
  // Loading stops at 0.9 however many frames pass, and the old scene stays in place meanwhile.
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(GameObject::FindWithPath("Old"), nullptr);
  op->allowSceneActivation = true;
  Take();
  Engine::RunFrame(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  // Activation comes in the scene step, so the new objects step in that frame.
  EXPECT_THAT(Take(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "N.Awake", "N.OnEnable",
                                  "N.Start", "N.FixedUpdate", "N.Update"));
  // Asking for a scene that was never registered returns null rather than an operation that cannot
  // finish.
  EXPECT_EQ(Platform::SceneManager::LoadSceneAsync("Missing"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadRequestedInAFrameActivatesInTheNextFrame) {
  Platform::SceneManager::RegisterScene("Next", [&](Platform::Scene&) { Make("N"); });
  std::shared_ptr<Platform::AsyncOperation> op;
  Make("Old")->hook = [&](const std::string& step) {
    // The check on op keeps later Update calls from requesting the scene again.
    if (step == "Update" && !op) op = Platform::SceneManager::LoadSceneAsync("Next");
  };
  Engine::RunFrame(kFrame);
  // The request came in Update, after this frame's scene step, so no progress is made until the
  // next frame.
  EXPECT_EQ(op->progress(), 0.0f);
  Engine::RunFrame(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Platform::SceneManager::GetActiveScene().name(), "Next");
}

TEST_F(LifecycleTest, ResetOfStaticsRestoresTheWholeEngineWithoutCallbacks) {
  Recorder* a = Make("A");
  // The coroutine waits for the next frame, so it leaves an entry among the routines for the reset
  // to clear.
  a->StartCoroutine([]() -> Platform::Routine { co_await Platform::NextFrame{}; }());
  Engine::AddSystem(FramePhase::Update, [this] { log.push_back("system"); });
  Platform::SceneManager::RegisterScene("S", [](Platform::Scene&) {});
  Platform::Time::SetTimeScale(0.5f);
  Platform::Time::SetTargetFrameRate(60);
  Platform::Input::Push({});
  Platform::Tweens::Pulse(a->gameObject(), 2.0f, 1.0f, 0);
  Platform::Prefab prefab("P", nullptr);
  Platform::ObjectPool::Spawn(prefab, nullptr);
  Engine::RunFrame(kFrame);
  // Pushed after the frame, this event is still queued when the reset comes; the last check shows
  // that it was dropped.
  Platform::Input::Push({});
  Take();

  Platform::StaticRegistry::ResetAll();
  // Objects vanish without OnDisable or OnDestroy, so code that relies on those callbacks for
  // cleanup gets no chance to run here.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(GameObject::FindWithPath("A", true), nullptr);
  EXPECT_EQ(Platform::Routines::Count(), 0u);
  EXPECT_EQ(Platform::Tweens::Count(), 0u);
  EXPECT_EQ(Platform::ObjectPool::spawnedCount(), 0u);
  EXPECT_FALSE(Platform::SceneManager::HasScene("S"));
  EXPECT_EQ(Platform::Time::frameCount(), 0);
  EXPECT_EQ(Platform::Time::time(), 0.0);
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(Platform::Time::targetFrameRate(), -1);
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), IsEmpty());  // the system is gone too
  EXPECT_TRUE(Platform::Input::events().empty());
}

}  // namespace
