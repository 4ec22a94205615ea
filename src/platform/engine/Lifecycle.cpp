/*
 * Keeps each behaviour's callbacks in step with the state of its object. Refresh walks a tree, and
 * RefreshBehaviour compares what a behaviour should be with what it was last told, then edits the
 * lists in the shared `state` and fires the callbacks. TakeSnapshot fixes how far the start, fixed
 * and update passes may go; a removal meanwhile only blanks a slot, and Compact closes the gaps
 * between passes. Requested destroys wait in queues until FlushDestroyed.
 */
#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace Platform {

namespace {

// Behaviours in the order they became active and enabled. A slot freed since the
// last compaction holds nullptr (slots never move while a frame runs).
struct StepList {
  std::vector<Behaviour*> items;
  std::size_t holes = 0;
  // The start, fixed and update passes stop here, so a behaviour listed after TakeSnapshot waits
  // for the next snapshot.
  std::size_t snapshotEnd = 0;
};

constexpr int kListCount = 4;  // Behaviour::kListCount, checked in Lifecycle::List

struct State {
  // Every active, enabled behaviour; those not yet started; and those with a
  // FixedUpdate or an Update of their own. A behaviour is in the last three only
  // while it is in the first.
  std::array<StepList, kListCount> lists;
  // Above zero while a list is being walked; Compact then does nothing, since it would move items
  // under the loop's index.
  int passDepth = 0;

  int buildDepth = 0;
  std::vector<ObjectRef<GameObject>> deferred;
  std::vector<std::function<void()>> afterBuild;

  // Weak references, so an entry whose target was freed before the flush is simply skipped.
  std::vector<ObjectRef<GameObject>> pendingObjects;
  std::vector<ObjectRef<Component>> pendingComponents;

  int callbackDepth = 0;
};

State state;

// Asked right before each call, because an earlier callback in the same pass may have changed this
// behaviour or its object.
bool SkipsSteps(const Behaviour* b) {
  return b->gameObject()->isDestroying() || !b->isActiveAndEnabled();
}

// Runs one step of game code, counting it as a callback and logging what it throws,
// without wrapping it in a std::function.
template <class Code>
void CallStep(Code&& code) {
  ++state.callbackDepth;
  try {
    code();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
  --state.callbackDepth;
}

}  // namespace

void Lifecycle::Call(const std::function<void()>& code) { CallStep(code); }

bool Lifecycle::inCallback() { return state.callbackDepth > 0; }

Lifecycle::BuildScope::BuildScope() { ++state.buildDepth; }

Lifecycle::BuildScope::~BuildScope() {
  // With two scopes open, the inner one leaves the count at 1 and returns; the outer one reaches 0
  // and does the work. From then on a Refresh made by a callback walks at once, unless a new scope
  // is opened.
  if (--state.buildDepth > 0) return;
  // Objects changed inside the scope, in order; refreshing may defer nothing more.
  for (std::size_t i = 0; i < state.deferred.size(); ++i) {
    if (GameObject* o = state.deferred[i].get()) RefreshTree(o);
  }
  state.deferred.clear();
  // Moved out first, so that code which opens a scope and queues more work does not grow the list
  // being walked.
  auto after = std::move(state.afterBuild);
  state.afterBuild.clear();
  for (const auto& code : after) Call(code);
}

void Lifecycle::AfterBuild(std::function<void()> code) {
  if (state.buildDepth > 0) {
    state.afterBuild.push_back(std::move(code));
  } else {
    // Run directly and not through Call: what it throws reaches the caller, and it does not count
    // as a callback.
    code();
  }
}

void Lifecycle::Refresh(GameObject* object) {
  if (state.buildDepth > 0) {
    state.deferred.emplace_back(object);
    return;
  }
  RefreshTree(object);
}

void Lifecycle::RefreshTree(GameObject* object) {
  // Components and children may change during the callbacks: walk by index and
  // over a copy of the child list; every change refreshes what it touched itself.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(object->components_[i].get())) RefreshBehaviour(b);
  }
  std::vector<ObjectRef<GameObject>> children;
  children.reserve(object->children_.size());
  for (const auto& c : object->children_) children.emplace_back(c.get());
  for (const auto& ref : children) {
    GameObject* c = ref.get();
    // Leaves out a child that a callback has freed or moved to another parent since the copy was
    // made.
    if (c && c->parent_ == object) RefreshTree(c);
  }
}

// enableCalled_ records whether OnEnable was the last of the pair to be called, so a refresh
// without a change calls neither. Awake needs only an active object: a disabled behaviour on one
// gets Awake now and OnEnable when it is enabled later.
void Lifecycle::RefreshBehaviour(Behaviour* b) {
  GameObject* go = b->gameObject();
  const bool dying = go->dying_ || b->dying_;
  if (!b->awoken_ && !dying && go->activeInHierarchy()) {
    // Set before the call, so a refresh triggered by Awake itself does not call it again.
    b->awoken_ = true;
    Call([b] { b->Awake(); });
  }
  // Worked out afresh, because Awake may have deactivated or destroyed the object.
  const bool objectLive = !go->dying_ && !b->dying_ && go->activeInHierarchy();
  const bool wantEnabled = b->awoken_ && b->enabled_ && objectLive;
  if (wantEnabled && !b->enableCalled_) {
    // The flag and the lists are settled before OnEnable runs, so a callback that disables its own
    // behaviour finds it listed and gets the matching OnDisable.
    b->enableCalled_ = true;
    List(b, Behaviour::kActiveList);
    if (!b->started_) List(b, Behaviour::kStartList);
    if (b->steps_ & Behaviour::kFixedUpdate) List(b, Behaviour::kFixedList);
    if (b->steps_ & Behaviour::kUpdate) List(b, Behaviour::kUpdateList);
    Call([b] { b->OnEnable(); });
  } else if (!wantEnabled && b->enableCalled_) {
    b->enableCalled_ = false;
    UnlistAll(b);
    // Disabling the behaviour alone leaves its routines running; they stop when the object is
    // inactive or either of the two is dying.
    if (!objectLive) Routines::StopAll(b);
    Call([b] { b->OnDisable(); });
  }
  // An inactive object's routines stop even when the behaviour itself was disabled.
  if (!objectLive && b->routineCount_ > 0) Routines::StopAll(b);
}

// Appends, so a behaviour that is disabled and enabled again moves to the end of the order.
void Lifecycle::List(Behaviour* b, int list) {
  static_assert(kListCount == Behaviour::kListCount);
  StepList& l = state.lists[list];
  b->slots_[list] = l.items.size();
  l.items.push_back(b);
}

void Lifecycle::Unlist(Behaviour* b, int list) {
  StepList& l = state.lists[list];
  const std::size_t slot = b->slots_[list];
  b->slots_[list] = Behaviour::kNotListed;
  // The recorded slot may be out of date after Clear has emptied the lists, so it counts only if
  // it still holds this behaviour.
  if (slot < l.items.size() && l.items[slot] == b) {
    l.items[slot] = nullptr;
    ++l.holes;
  }
}

void Lifecycle::UnlistAll(Behaviour* b) {
  for (int list = 0; list < Behaviour::kListCount; ++list) {
    if (b->slots_[list] != Behaviour::kNotListed) Unlist(b, list);
  }
}

// Calls no OnDisable, since the derived part is already gone when the destructor runs. Without
// this the lists would keep a dangling pointer.
void Lifecycle::Forget(Behaviour* b) {
  if (b->enableCalled_) {
    b->enableCalled_ = false;
    UnlistAll(b);
  }
}

// Marks the whole subtree but queues only its root, because DestroyNow takes the descendants
// along. A later request for a marked child or component returns early.
void Lifecycle::RequestDestroy(GameObject* object) {
  if (object->destroyRequested_) return;
  auto mark = [](auto& self, GameObject* o) -> void {
    o->destroyRequested_ = true;
    for (const auto& c : o->components_) c->destroyRequested_ = true;
    for (const auto& c : o->children_) self(self, c.get());
  };
  mark(mark, object);
  state.pendingObjects.emplace_back(object);
}

void Lifecycle::RequestDestroy(Component* component) {
  if (component->destroyRequested_) return;
  component->destroyRequested_ = true;
  state.pendingComponents.emplace_back(component);
}

void Lifecycle::FlushDestroyed() {
  // Callbacks may request more destroys; carry those out too.
  while (!state.pendingObjects.empty() || !state.pendingComponents.empty()) {
    // Moved out because callbacks add to these queues during the loops. Each reference is tested
    // again, as an earlier destroy in the batch may have freed its target.
    auto objects = std::move(state.pendingObjects);
    auto components = std::move(state.pendingComponents);
    state.pendingObjects.clear();
    state.pendingComponents.clear();
    for (const auto& ref : components) {
      if (Component* c = ref.get()) DestroyComponentNow(c);
    }
    for (const auto& ref : objects) {
      if (GameObject* o = ref.get()) DestroyNow(o);
    }
  }
}

void Lifecycle::DestroyComponentNow(Component* component) {
  GameObject* go = component->gameObject();
  // Must precede RefreshBehaviour, which then sees the behaviour as no longer live and calls
  // OnDisable if it was enabled. One that never awoke gets no OnDestroy.
  component->dying_ = true;
  component->destroyRequested_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    RefreshBehaviour(b);
    if (b->awoken_ && !b->destroyCalled_) {
      b->destroyCalled_ = true;
      Call([b] { b->OnDestroy(); });
    }
    Routines::StopAll(b);
  }
  auto& list = go->components_;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it == list.end()) return;
  // Ownership is taken before the erase, so the component is freed on return, when the list is
  // whole again.
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
}

void Lifecycle::DestroyNow(GameObject* object) {
  if (object->dying_) return;  // already on its way out (an ancestor is being destroyed)
  ObjectRef<GameObject> ref(object);
  auto mark = [](auto& self, GameObject* o) -> void {
    o->dying_ = true;
    o->destroyRequested_ = true;
    for (const auto& c : o->components_) c->destroyRequested_ = true;
    for (const auto& c : o->children_) self(self, c.get());
  };
  // The whole tree is marked before any callback runs, so none of the marked objects' behaviours
  // can awaken or be enabled again by one.
  mark(mark, object);
  RefreshTree(object);  // OnDisable, routines stop
  // A second walk, so that OnDestroy comes after RefreshTree has been through the tree; parents go
  // before their children.
  auto callDestroy = [](auto& self, GameObject* o) -> void {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
        if (b->awoken_ && !b->destroyCalled_) {
          b->destroyCalled_ = true;
          Call([b] { b->OnDestroy(); });
        }
        Routines::StopAll(b);
      }
    }
    std::vector<ObjectRef<GameObject>> children;
    for (const auto& c : o->children_) children.emplace_back(c.get());
    for (const auto& r : children) {
      if (GameObject* c = r.get()) self(self, c);
    }
  };
  callDestroy(callDestroy, object);
  // A callback may have led to the object being freed, and then `object` must not be touched.
  if (!ref) return;
  std::unique_ptr<GameObject> owned;
  GameObject* parent = object->parent_;
  auto& from = parent ? parent->children_ : object->scene_->roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == object; });
  if (it == from.end()) return;
  owned = std::move(*it);
  from.erase(it);
  // `owned` frees the object, its children and components here.
}

void Lifecycle::TakeSnapshot() {
  for (StepList& l : state.lists) l.snapshotEnd = l.items.size();
}

void Lifecycle::StartPass() {
  ++state.passDepth;
  StepList& l = state.lists[Behaviour::kStartList];
  for (std::size_t i = 0; i < l.snapshotEnd && i < l.items.size(); ++i) {
    Behaviour* b = l.items[i];
    if (!b || b->started_ || SkipsSteps(b)) continue;
    // Done even for a behaviour without a Start of its own, because the fixed and update passes
    // skip it until this is set. It comes before the call, so a Start that throws is not repeated.
    b->started_ = true;
    Unlist(b, Behaviour::kStartList);
    if (b->steps_ & Behaviour::kStart) CallStep([b] { b->Start(); });
  }
  --state.passDepth;
}

void Lifecycle::FixedPass() {
  ++state.passDepth;
  StepList& l = state.lists[Behaviour::kFixedList];
  for (std::size_t i = 0; i < l.snapshotEnd && i < l.items.size(); ++i) {
    Behaviour* b = l.items[i];
    if (!b || !b->started_ || SkipsSteps(b)) continue;
    CallStep([b] { b->FixedUpdate(); });
  }
  --state.passDepth;
}

void Lifecycle::UpdatePass() {
  ++state.passDepth;
  StepList& l = state.lists[Behaviour::kUpdateList];
  // With snapshotEnd at 5, a behaviour enabled by one of these calls lands at index 5 or later and
  // is not visited.
  for (std::size_t i = 0; i < l.snapshotEnd && i < l.items.size(); ++i) {
    Behaviour* b = l.items[i];
    if (!b || !b->started_ || SkipsSteps(b)) continue;
    CallStep([b] { b->Update(); });
  }
  --state.passDepth;
}

void Lifecycle::ForEachActive(const std::function<void(Behaviour&)>& visit) {
  ++state.passDepth;
  StepList& l = state.lists[Behaviour::kActiveList];
  // Takes its own end instead of the snapshot's: whatever is listed now is covered, but nothing
  // that `visit` adds.
  const std::size_t end = l.items.size();
  for (std::size_t i = 0; i < end && i < l.items.size(); ++i) {
    Behaviour* b = l.items[i];
    if (!b || SkipsSteps(b)) continue;
    Call([&] { visit(*b); });
  }
  --state.passDepth;
}

std::size_t Lifecycle::activeCount() {
  const StepList& l = state.lists[Behaviour::kActiveList];
  return l.items.size() - l.holes;
}

void Lifecycle::Compact() {
  if (state.passDepth > 0) return;
  for (int list = 0; list < Behaviour::kListCount; ++list) {
    StepList& l = state.lists[list];
    if (l.holes == 0) continue;
    std::size_t out = 0;
    for (Behaviour* b : l.items) {
      if (!b) continue;
      // `out` never overtakes the reading position, so the list can be packed in place and keeps
      // its order: A, null, B, C becomes A, B, C, with B's slot going from 2 to 1. The slot must
      // change too, or Unlist would look in the wrong place.
      b->slots_[list] = out;
      l.items[out++] = b;
    }
    l.items.resize(out);
    l.holes = 0;
    // The old end no longer fits the packed list, so the passes visit nothing here until the next
    // TakeSnapshot.
    l.snapshotEnd = 0;
  }
}

// Also drops queued destroys and deferred work, and calls no callbacks.
void Lifecycle::Clear() { state = State{}; }

}  // namespace Platform
