#include "platform/physics2d/Physics2D.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerHandler2D.h"

namespace Platform {

namespace {

struct World {
  // Registered colliders in enable order; nullptr marks a slot freed since the last
  // compaction (slots do not move while a step runs).
  std::vector<Collider2D*> colliders;
  std::size_t holes = 0;
  Engine::SystemId system = 0;
  bool stepping = false;

  // Scratch of one step. Nothing is freed while a step runs (destroys wait for the
  // end of the frame), so the step's own lists hold plain pointers.
  std::vector<Collider2D*> live;
  std::vector<Collider2D::WorldShape> shapes;
  std::vector<std::size_t> triggers;
  std::vector<Collider2D*> current;
  std::vector<ObjectRef<Collider2D>> previous;
  // Marks partners as in this or the last step's list of the collider being
  // stepped, so that either question takes one comparison.
  std::uint64_t mark = 0;
};

// Never destroyed: colliders freed during static destruction still unregister.
World& world() {
  static World* w = new World;
  return *w;
}

const bool registered = StaticRegistry::Register([] { Physics2D::Reset(); });

bool Live(const Collider2D* c) {
  return c && c->isActiveAndEnabled() && !c->gameObject()->isDestroying();
}

}  // namespace

void Physics2D::Compact() {
  World& w = world();
  if (w.stepping || w.holes == 0) return;
  std::size_t out = 0;
  for (Collider2D* c : w.colliders) {
    if (!c) continue;
    c->slot_ = out;
    w.colliders[out++] = c;
  }
  w.colliders.resize(out);
  w.holes = 0;
}

namespace {

template <class Visit>
void ForEachOverlap(Vector2 point, float radius, Visit&& visit) {
  Collider2D::WorldShape probe;
  probe.shape = Collider2D::Shape::Circle;
  probe.center = point;
  probe.radius = radius;
  for (Collider2D* c : world().colliders) {
    if (!Live(c)) continue;
    if (Collider2D::Overlaps(probe, c->worldShape())) {
      if (!visit(c)) return;
    }
  }
}

}  // namespace

void Physics2D::CallHandlers(Collider2D* self, Callback callback, Collider2D* other) {
  for (std::size_t i = 0; i < self->handlers_.size(); ++i) {
    const auto& h = self->handlers_[i];
    if (h.alive.expired()) continue;
    if (h.behaviour && !h.behaviour->isActiveAndEnabled()) continue;
    // One captured pointer keeps the call within std::function's own storage: no
    // allocation per contact.
    const struct {
      TriggerHandler2D* handler;
      Callback callback;
      Collider2D* other;
    } call{h.handler, callback, other};
    Lifecycle::Call([&call] { (call.handler->*call.callback)(call.other); });
  }
}

void Physics2D::Register(Collider2D* collider) {
  (void)registered;
  World& w = world();
  if (collider->registered_) return;
  collider->registered_ = true;
  collider->slot_ = w.colliders.size();
  w.colliders.push_back(collider);
  if (w.system == 0) w.system = Engine::AddSystem(FramePhase::Fixed, [] { Physics2D::Step(); });
}

void Physics2D::Unregister(Collider2D* collider) {
  World& w = world();
  if (!collider->registered_) return;
  collider->registered_ = false;
  if (collider->slot_ < w.colliders.size() && w.colliders[collider->slot_] == collider) {
    w.colliders[collider->slot_] = nullptr;
    ++w.holes;
  }
  Compact();
}

std::size_t Physics2D::colliderCount() { return world().colliders.size() - world().holes; }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius) {
  std::vector<Collider2D*> found;
  ForEachOverlap(point, radius, [&](Collider2D* c) {
    found.push_back(c);
    return true;
  });
  return found;
}

std::size_t Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius,
                                             std::span<Collider2D*> results) {
  std::size_t count = 0;
  if (results.empty()) return 0;
  ForEachOverlap(point, radius, [&](Collider2D* c) {
    results[count++] = c;
    return count < results.size();
  });
  return count;
}

void Physics2D::StepCollider(std::size_t i) {
  World& w = world();
  Collider2D* self = w.live[i];
  if (!Live(self)) return;  // disabled by an earlier callback of this step
  if (!self->RefreshHandlers()) {
    self->contacts_.clear();
    return;
  }
  w.current.clear();
  const Collider2D::WorldShape& shape = w.shapes[i];
  auto consider = [&](std::size_t j) {
    if (j != i && Collider2D::Overlaps(shape, w.shapes[j])) w.current.push_back(w.live[j]);
  };
  if (self->isTrigger) {
    for (std::size_t j = 0; j < w.live.size(); ++j) consider(j);
  } else {
    for (std::size_t j : w.triggers) consider(j);
  }
  if (w.current.empty() && self->contacts_.empty()) return;

  // The same partners as at the last step (the usual case): stays only.
  bool same = w.current.size() == self->contacts_.size();
  for (std::size_t k = 0; same && k < w.current.size(); ++k) {
    same = self->contacts_[k].get() == w.current[k];
  }
  if (same) {
    for (Collider2D* o : w.current) {
      if (!Live(self)) break;
      CallHandlers(self, &TriggerHandler2D::OnTriggerStay2D, o);
    }
    return;
  }

  const std::uint64_t mark = ++w.mark;
  w.previous.swap(self->contacts_);
  self->contacts_.assign(w.current.begin(), w.current.end());
  for (const ObjectRef<Collider2D>& was : w.previous) {
    if (Collider2D* o = was.get()) o->previousMark_ = mark;
  }
  for (Collider2D* o : w.current) o->currentMark_ = mark;
  // Iterate over the step's own lists: a callback may disable `self`, which empties
  // its contact list.
  for (Collider2D* o : w.current) {
    if (!Live(self)) break;
    if (o->previousMark_ != mark) CallHandlers(self, &TriggerHandler2D::OnTriggerEnter2D, o);
    if (!Live(self)) break;
    CallHandlers(self, &TriggerHandler2D::OnTriggerStay2D, o);
  }
  for (const ObjectRef<Collider2D>& gone : w.previous) {
    if (!Live(self)) break;
    Collider2D* o = gone.get();
    if (!o || o->currentMark_ == mark) continue;
    CallHandlers(self, &TriggerHandler2D::OnTriggerExit2D, o);
  }
  w.previous.clear();
}

void Physics2D::Step() {
  World& w = world();
  if (w.stepping) return;
  w.stepping = true;

  w.live.clear();
  w.shapes.clear();
  w.triggers.clear();
  for (Collider2D* c : w.colliders) {
    if (!Live(c)) continue;
    if (c->isTrigger) w.triggers.push_back(w.live.size());
    w.live.push_back(c);
    w.shapes.push_back(c->worldShape());
  }

  for (std::size_t i = 0; i < w.live.size(); ++i) StepCollider(i);

  w.stepping = false;
  Compact();
}

void Physics2D::Reset() {
  World& w = world();
  for (Collider2D* c : w.colliders) {
    if (!c) continue;
    c->registered_ = false;
    c->contacts_.clear();
  }
  w.colliders.clear();
  w.holes = 0;
  if (w.system != 0) Engine::RemoveSystem(w.system);
  w.system = 0;
  w.stepping = false;
}

}  // namespace Platform
