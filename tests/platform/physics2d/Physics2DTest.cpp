/*
 * Runs trigger contacts and overlap queries against small scenes of boxes and circles. The fixture
 * builds areas, which are box triggers, and walkers, which are solid circles that log the trigger
 * calls they receive; a frame is run, then the log is taken and compared in order. Entries name
 * the other object but not the listener, so where several walkers share the log, their order of
 * creation tells them apart. The last tests run no frame and ask the shapes, bounds and queries
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerHandler2D.h"

namespace {

using Platform::BoxCollider2D;
using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::Engine;
using Platform::GameObject;
using Platform::Physics2D;
using Platform::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 64.0;

// Writes "<Enter|Stay|Exit>:<other object's name>" for each trigger call.
class TriggerLog : public Platform::Behaviour, public Platform::TriggerHandler2D {
 public:
  explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }

 private:
  void Note(const char* what, Collider2D* other) {
    log_->push_back(std::string(what) + ":" + other->gameObject()->name);
  }
  std::vector<std::string>* log_;
};

class Physics2DTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;

  // The size is the full width and height, centred on the position: {2, 2} at {0, 0} covers -1 to
  // 1 on both axes.
  GameObject* Area(const std::string& name, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->tag = "Radiation";
    o->transform()->localPosition = at;
    o->AddComponent<BoxCollider2D>(size)->isTrigger = true;
    return o;
  }
  // Leaves isTrigger alone, so the circle is a solid; with its radius of 0.25 a walker at x 0.8
  // covers 0.55 to 1.05.
  GameObject* Walker(const std::string& name, Vector2 at) {
    GameObject* o = GameObject::Create(name);
    o->transform()->localPosition = at;
    o->AddComponent<CircleCollider2D>(0.25f);
    o->AddComponent<TriggerLog>(&log);
    return o;
  }
  // Empties the log as it hands it over, so each expectation sees just the calls since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(Physics2DTest, EnterStayExitFollowTheTransformsOneFrameLate) {
  Area("A", {0, 0}, {2, 2});
  Area("B", {1.5f, 0}, {2, 2});
  GameObject* w = Walker("W", {0.8f, 0});  // inside both areas

  Engine::RunFrame(kFrame);
  // A new contact gets Enter and Stay in the same step, and one partner is dealt with fully before
  // the next.
  EXPECT_THAT(Take(), ElementsAre("Enter:A", "Stay:A", "Enter:B", "Stay:B"));
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Stay:A", "Stay:B"));

  // A move between frames is seen by the next step.
  w->transform()->localPosition = {5, 0};
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Exit:A", "Exit:B"));
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Physics2DTest, SolidsIgnoreEachOtherAndADisabledAreaIsLeft) {
  Walker("W1", {0, 0});
  GameObject* w2 = Walker("W2", {0.1f, 0});  // overlaps W1: two solids report nothing
  GameObject* area = Area("A", {0, 0}, {1, 1});
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Enter:A", "Stay:A", "Enter:A", "Stay:A"));

  area->SetActive(false);
  Engine::RunFrame(kFrame);
  // Both walkers still hear Exit although the area is already inactive.
  EXPECT_THAT(Take(), ElementsAre("Exit:A", "Exit:A"));

  // A disabled handler hears nothing; the area comes back for the other walker.
  w2->GetComponent<TriggerLog>()->SetEnabled(false);
  area->SetActive(true);
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Enter:A", "Stay:A"));
}

TEST_F(Physics2DTest, PartnersComeAndGoInOneStepAmongPartnersThatStay) {
  // A walker (a solid) among areas, and an area with a handler of its own among walkers.
  Area("A", {0, 0}, {2, 2});
  Area("B", {1.5f, 0}, {2, 2});
  Area("C", {3, 0}, {2, 2});
  GameObject* w = Walker("W", {0.8f, 0});
  std::vector<std::string> watched;
  GameObject* watcher = Area("Watcher", {20, 0}, {4, 4});
  watcher->AddComponent<TriggerLog>(&watched);
  GameObject* p = Walker("P", {19, 0});
  Walker("Q", {20, 0});
  GameObject* r = Walker("R", {25, 0});
  Engine::RunFrame(kFrame);
  // W reports A and B, then P and Q report the watcher; R at x 25 is beyond its edge at 22.
  EXPECT_THAT(Take(), ElementsAre("Enter:A", "Stay:A", "Enter:B", "Stay:B", "Enter:Watcher",
                                  "Stay:Watcher", "Enter:Watcher", "Stay:Watcher"));
  EXPECT_THAT(std::exchange(watched, {}), ElementsAre("Enter:P", "Stay:P", "Enter:Q", "Stay:Q"));

  // The circle now covers 1.95 to 2.45: past A's edge at 1, short of B's at 2.5 and over C's at 2.
  w->transform()->localPosition = {2.2f, 0};  // leaves A, stays in B, comes into C
  p->transform()->localPosition = {25, 5};    // leaves the watcher
  r->transform()->localPosition = {21, 0};    // comes into it
  Engine::RunFrame(kFrame);
  // For one collider the partners still touching come first and its exits last, so Exit:A follows
  // the calls for B and C; then come P's exit, Q's stay and R's entry.
  EXPECT_THAT(Take(), ElementsAre("Stay:B", "Enter:C", "Stay:C", "Exit:A", "Exit:Watcher",
                                  "Stay:Watcher", "Enter:Watcher", "Stay:Watcher"));
  EXPECT_THAT(std::exchange(watched, {}), ElementsAre("Stay:Q", "Enter:R", "Stay:R", "Exit:P"));
  Engine::RunFrame(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Stay:B", "Stay:C", "Stay:Watcher", "Stay:Watcher"));
  EXPECT_THAT(watched, ElementsAre("Stay:Q", "Stay:R"));
}

TEST_F(Physics2DTest, ShapesOverlapWithEdgesIncluded) {
  using WS = Collider2D::WorldShape;
  auto circle = [](float x, float y, float r) {
    WS s;
    s.shape = Collider2D::Shape::Circle;
    s.center = {x, y};
    s.radius = r;
    return s;
  };
  auto box = [](float x, float y, float hx, float hy) {
    WS s;
    s.shape = Collider2D::Shape::Box;
    s.center = {x, y};
    s.halfExtents = {hx, hy};
    return s;
  };
  struct Case {
    WS a, b;
    bool overlaps;
  };
  // In the case near the corner, the closest point of the box is (0.8, 0.8), about 1.13 from the
  // centre and so outside radius 1, though the bounding boxes overlap.
  const Case cases[] = {
      {circle(0, 0, 1), circle(2, 0, 1), true},  // touching
      {circle(0, 0, 1), circle(2.01f, 0, 1), false},
      {circle(0, 0, 1), box(2, 0, 1, 1), true},         // touching the box's side
      {circle(0, 0, 1), box(1.8f, 1.8f, 1, 1), false},  // near the corner, not touching it
      {circle(0, 0, 0.1f), box(0, 0, 1, 1), true},      // inside
      {box(0, 0, 1, 1), box(2, 2, 1, 1), true},         // corners touch
      {box(0, 0, 1, 1), box(2.5f, 0, 1, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collider2D::Overlaps(c.a, c.b), c.overlaps) << c.a.center.x << "," << c.b.center.x;
    // Swapping the arguments must not matter, which also covers box against circle.
    EXPECT_EQ(Collider2D::Overlaps(c.b, c.a), c.overlaps);
  }
}

TEST_F(Physics2DTest, BoxBoundsAreInWorldSpace) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->localPosition = {10, 20};
  // The negative factor mirrors the child's position, but the size must come out positive: a
  // height of 4 scaled by -1 is still 4.
  parent->transform()->localScale = {2, -1};
  GameObject* o = GameObject::Create("Box", parent);
  o->transform()->localPosition = {1, 1};
  auto* box = o->AddComponent<BoxCollider2D>(Vector2{3, 4});
  box->offset = {0.5f, 0};
  const Platform::Bounds2D b = box->bounds();
  // Centre: (10, 20) + (2, -1) * (1, 1) + offset (0.5, 0) scaled (1, 0).
  EXPECT_EQ(b.center(), (Vector2{13, 19}));
  EXPECT_EQ(b.size(), (Vector2{6, 4}));
  EXPECT_EQ(b.min, (Vector2{10, 17}));
  // The maximum corner is min plus size, (16, 21), and counts as inside.
  EXPECT_TRUE(box->OverlapPoint({16, 21}));
  EXPECT_FALSE(box->OverlapPoint({16.01f, 21}));
}

TEST_F(Physics2DTest, OverlapCircleListsActiveCollidersInEnableOrder) {
  GameObject* far = Walker("Far", {5, 0});
  Walker("W", {0.5f, 0});
  Area("A", {-1, 0}, {1, 1});
  GameObject* off = Walker("Off", {0, 0});
  off->SetActive(false);
  far->transform()->localPosition = {0.9f, 0};  // queries read positions at once

  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapCircleAll({0, 0}, 1.0f)) {
    names.push_back(c->gameObject()->name);
  }
  // Enable order, not distance: Far comes first although W is nearer. Off sits at the centre but
  // is inactive.
  EXPECT_THAT(names, ElementsAre("Far", "W", "A"));

  Collider2D* buffer[2] = {};
  // Three colliders match but the buffer holds two, so the count stops at its size and the first
  // two in the same order are kept.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, buffer), 2u);
  EXPECT_EQ(buffer[1]->gameObject()->name, "W");
}

}  // namespace
