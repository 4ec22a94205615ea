#pragma once

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Vector2.h"

namespace Platform {

// Reuses instances of prefabs. Spawning takes an idle instance of the prefab (or
// builds one), puts it under the parent, activates it (Awake the first time,
// OnEnable) and then calls OnSpawned on the behaviours of its active objects.
// Despawning calls OnDespawned, deactivates it (OnDisable, its routines stop) and
// keeps it, inactive, under the pool's own object, which lives across scene loads.
// A reused instance keeps its fields and transform as it left them. A spawned
// instance belongs where its parent does: under a scene object it is freed with that
// scene; the pool forgets instances that were freed.
class ObjectPool {
 public:
  // Under `parent`, keeping the instance's local position and scale.
  static GameObject* Spawn(const Prefab& prefab, GameObject* parent);
  // At a world position, unrotated; with no parent, as a root of the active scene.
  static GameObject* Spawn(const Prefab& prefab, Vector2 position, float z,
                           GameObject* parent = nullptr);

  template <class T>
  static T* Spawn(const Prefab& prefab, GameObject* parent) {
    GameObject* o = Spawn(prefab, parent);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Returns a spawned instance to the pool. Despawning an idle instance does
  // nothing; an object the pool did not spawn is left alone with a warning; one that
  // is being destroyed is forgotten and goes. Returns whether the instance was
  // returned.
  static bool Despawn(GameObject* instance);
  // Every spawned instance, in spawn order.
  static void DespawnAll();

  static bool IsSpawned(const GameObject* instance);
  static std::size_t spawnedCount();
  static std::size_t idleCount(const Prefab& prefab);

  // Forgets every instance (engine reset frees the objects). Registered with
  // StaticRegistry.
  static void Clear();
};

}  // namespace Platform
