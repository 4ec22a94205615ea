// The engine keeps what it reads every frame instead of working it out again: each
// object's active-in-hierarchy flag, and per frame step the behaviours that define
// it. These tests change the hierarchy and the behaviours in every way that must
// bring that bookkeeping up to date.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/SceneManager.h"

namespace {

using EngineTest::Recorder;
using Platform::Engine;
using Platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 64.0;

std::vector<bool> ActiveInHierarchy(std::initializer_list<GameObject*> objects) {
  std::vector<bool> flags;
  for (GameObject* o : objects) flags.push_back(o->activeInHierarchy());
  return flags;
}

TEST(ActiveInHierarchyTest, FollowsSetActiveOnAnyAncestor) {
  GameObject* root = GameObject::Create("Root");
  GameObject* middle = GameObject::Create("Middle", root);
  GameObject* leaf = GameObject::Create("Leaf", middle);
  GameObject* off = GameObject::Create("Off", middle);
  off->SetActive(false);
  GameObject* underOff = GameObject::Create("UnderOff", off);
  EXPECT_THAT(ActiveInHierarchy({root, middle, leaf, off, underOff}),
              ElementsAre(true, true, true, false, false));

  root->SetActive(false);
  EXPECT_THAT(ActiveInHierarchy({root, middle, leaf, off, underOff}),
              ElementsAre(false, false, false, false, false));
  // Switching an inner object while an outer one is off changes nothing yet.
  off->SetActive(true);
  middle->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(ActiveInHierarchy({root, middle, leaf, off, underOff}),
              ElementsAre(true, false, false, false, false));
  middle->SetActive(true);
  EXPECT_THAT(ActiveInHierarchy({root, middle, leaf, off, underOff}),
              ElementsAre(true, true, true, true, true));
}

TEST(ActiveInHierarchyTest, FollowsReparentingAndNewChildren) {
  std::vector<std::string> log;
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* shown = GameObject::Create("Shown");
  GameObject* moved = GameObject::Create("Moved", shown);
  GameObject* below = GameObject::Create("Below", moved);
  below->AddComponent<Recorder>("Below", &log);
  EXPECT_TRUE(GameObject::Create("New", shown)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Create("New", hidden)->activeInHierarchy());
  log.clear();

  moved->SetParent(hidden);
  EXPECT_THAT(ActiveInHierarchy({moved, below}), ElementsAre(false, false));
  EXPECT_THAT(log, ElementsAre("Below.OnDisable"));
  moved->SetParent(nullptr);  // a root of the scene
  EXPECT_THAT(ActiveInHierarchy({moved, below}), ElementsAre(true, true));
  moved->SetParent(hidden);
  hidden->SetActive(true);
  EXPECT_THAT(ActiveInHierarchy({moved, below}), ElementsAre(true, true));
  // Kept across scene loads: the root moves, the flags stay.
  GameObject::DontDestroyOnLoad(below);
  EXPECT_THAT(ActiveInHierarchy({hidden, moved, below}), ElementsAre(true, true, true));
  EXPECT_THAT(
      log, ElementsAre("Below.OnDisable", "Below.OnEnable", "Below.OnDisable", "Below.OnEnable"));
}

TEST(ActiveInHierarchyTest, IsUpToDateAtOnceWhileLifecycleCallsWait) {
  std::vector<std::string> log;
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  child->AddComponent<Recorder>("Child", &log);
  log.clear();
  {
    Platform::Lifecycle::BuildScope scope;
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(log, IsEmpty());
  }
  EXPECT_THAT(log, ElementsAre("Child.OnDisable"));
}

// Behaviours that define only some of the steps, or define them in a base class.
class OnlyUpdate : public Platform::Behaviour {
 public:
  OnlyUpdate(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) {}
  void Update() override { log_->push_back(tag_ + ".Update"); }

 private:
  std::string tag_;
  std::vector<std::string>* log_;
};

class InheritsUpdate : public OnlyUpdate {
 public:
  using OnlyUpdate::OnlyUpdate;
  void OnEnable() override {}
};

class PrivateSteps : public Platform::Behaviour {
 public:
  PrivateSteps(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) {}

 private:
  void Start() override { log_->push_back(tag_ + ".Start"); }
  void Update() override { log_->push_back(tag_ + ".Update"); }
  std::string tag_;
  std::vector<std::string>* log_;
};

class NoSteps : public Platform::Behaviour {};

TEST(StepListsTest, EveryBehaviourWithAStepGetsItInActivationOrder) {
  std::vector<std::string> log;
  OnlyUpdate* a = GameObject::Create("A")->AddComponent<OnlyUpdate>("A", &log);
  GameObject::Create("Idle")->AddComponent<NoSteps>();
  GameObject::Create("B")->AddComponent<InheritsUpdate>("B", &log);
  GameObject::Create("C")->AddComponent<PrivateSteps>("C", &log);
  Recorder* d = GameObject::Create("D")->AddComponent<Recorder>("D", &log);
  log.clear();

  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("C.Start", "D.Start", "D.FixedUpdate", "A.Update", "B.Update",
                               "C.Update", "D.Update"));
  log.clear();

  // Enabled again, a behaviour steps after those enabled before it; one enabled
  // during a frame first steps in the next, also when it defines no Start.
  a->SetEnabled(false);
  a->SetEnabled(true);
  bool made = false;
  d->hook = [&](const std::string& step) {
    if (step != "Update" || made) return;
    made = true;
    GameObject::Create("E")->AddComponent<OnlyUpdate>("E", &log);
  };
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("D.FixedUpdate", "B.Update", "C.Update", "D.Update", "A.Update"));
  log.clear();
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("D.FixedUpdate", "B.Update", "C.Update", "D.Update", "A.Update",
                               "E.Update"));
}

TEST(StepListsTest, ABehaviourDisabledBeforeItsFirstFrameStartsWhenItComesBack) {
  std::vector<std::string> log;
  Recorder* r = GameObject::Create("R")->AddComponent<Recorder>("R", &log);
  r->SetEnabled(false);
  Engine::RunFrame(kFrame);
  r->SetEnabled(true);
  log.clear();
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("R.Start", "R.FixedUpdate", "R.Update"));
  log.clear();
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("R.FixedUpdate", "R.Update"));
}

TEST(StepListsTest, SystemsAddedOrRemovedDuringAPhase) {
  std::vector<std::string> log;
  Engine::SystemId second = 0;
  Engine::SystemId first = Engine::AddSystem(Platform::FramePhase::Update, [&] {
    log.push_back("first");
    if (second == 0) {
      second = Engine::AddSystem(Platform::FramePhase::Update, [&] { log.push_back("second"); });
    } else {
      Engine::RemoveSystem(first);  // itself, while it runs
      Engine::RemoveSystem(second);
    }
  });
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("first"));  // the one added runs from the next frame
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("first", "first"));  // the one removed later in the phase: not run
  Engine::RunFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("first", "first"));
}

}  // namespace
