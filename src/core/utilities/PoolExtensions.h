#pragma once

#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Prefab.h"

// Pool shorthands shared by the screens.
class PoolExtensions {
 public:
  // Returns every object of the list to the pool at once, in list order, then
  // empties the list. Works on lists of objects or of components on them.
  template <class T>
  static void DespawnList(std::vector<T*>& spawned) {
    for (T* item : spawned) {
      if (!item) continue;
      if constexpr (std::is_base_of_v<Platform::GameObject, T>) {
        Platform::ObjectPool::Despawn(item);
      } else {
        Platform::ObjectPool::Despawn(item->gameObject());
      }
    }
    spawned.clear();
  }

  // A pooled copy of the template under `parent`.
  static Platform::GameObject* SpawnHere(const Platform::Prefab& prefab,
                                         Platform::GameObject* parent) {
    return Platform::ObjectPool::Spawn(prefab, parent);
  }
  template <class T>
  static T* SpawnHere(const Platform::Prefab& prefab, Platform::GameObject* parent) {
    return Platform::ObjectPool::Spawn<T>(prefab, parent);
  }
};
