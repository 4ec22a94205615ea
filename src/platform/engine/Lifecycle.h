#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

class Behaviour;
class Component;
class GameObject;
class Scene;

// The engine's bookkeeping of the behaviour lifecycle (internal to the engine layer):
// the lists of active behaviours in activation order (all of them, those waiting for
// Start, and per step those that define it, so that a pass visits only behaviours
// with something to do), the reconciliation of each behaviour's state with its
// object's active flags, deferred destroys and the per-frame passes.
class Lifecycle {
 public:
  // Brings the behaviours of `object` and its descendants in line with their active
  // flags (Awake, OnEnable, OnDisable, stopping routines). Deferred while a build
  // scope is open.
  static void Refresh(GameObject* object);

  // While at least one scope is open, lifecycle calls of changed objects wait; when
  // the outermost scope closes they run, in the order the objects changed.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // Runs `code` now, or, while a build scope is open, after the scope's deferred
  // lifecycle calls.
  static void AfterBuild(std::function<void()> code);

  static void RequestDestroy(GameObject* object);
  static void RequestDestroy(Component* component);
  static void FlushDestroyed();
  // Destroys at once with OnDisable/OnDestroy (scene unload, engine only).
  static void DestroyNow(GameObject* object);

  // True while a lifecycle callback or routine runs (the stack holds game code).
  static bool inCallback();
  // Runs game code, counting it as a callback and logging what it throws.
  static void Call(const std::function<void()>& code);

  // Frame passes over the behaviours active at TakeSnapshot.
  static void TakeSnapshot();
  static void StartPass();
  static void FixedPass();
  static void UpdatePass();
  // Calls `visit` for every active, enabled behaviour in activation order.
  static void ForEachActive(const std::function<void(Behaviour&)>& visit);
  static std::size_t activeCount();
  static void Compact();

  // Engine reset: forget everything (objects are freed by their scenes).
  static void Clear();

  // Called from Behaviour's destructor.
  static void Forget(Behaviour* behaviour);

 private:
  static void RefreshTree(GameObject* object);
  static void RefreshBehaviour(Behaviour* behaviour);
  // Adds to the end of one of the lists, takes out of it, takes out of all.
  static void List(Behaviour* behaviour, int list);
  static void Unlist(Behaviour* behaviour, int list);
  static void UnlistAll(Behaviour* behaviour);
  static void DestroyComponentNow(Component* component);
};

}  // namespace Platform
