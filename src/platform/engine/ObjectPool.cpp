/*
 * Hands out prefab instances and takes them back for reuse, and builds the objects a Prefab
 * describes. Spawn and Despawn share the engine-wide pools: a record per instance id, and per
 * template a list of idle ids. Spawn pops an id from that list or builds a new object; Despawn
 * switches the object off, parks it under an inactive container and pushes its id back. Records
 * refer to objects weakly, so one freed elsewhere is noticed at a later lookup, and its stale id
 * is skipped.
 */
#include "platform/engine/ObjectPool.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineState.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

namespace {

using Instance = EngineState::PooledInstance;
using Pools = EngineState::Pools;

Pools& pools = engineState.pools;

// Made at first use, and again if the previous one is gone. Being inactive, it keeps whatever is
// parked under it inactive in the hierarchy.
GameObject* Container() {
  if (GameObject* c = pools.container.get()) return c;
  GameObject* c = GameObject::Create("ObjectPool");
  c->SetActive(false);
  GameObject::DontDestroyOnLoad(c);
  pools.container = c;
  return c;
}

// Parent first, then children; an inactive object cuts off its whole subtree. Each hook goes
// through its own Lifecycle::Call.
void Broadcast(GameObject* object, void (Behaviour::*hook)()) {
  if (!object->activeInHierarchy()) return;
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(object->component(i))) {
      Lifecycle::Call([b, hook] { (b->*hook)(); });
    }
  }
  // Hooks may destroy or move children, so the walk uses a list of references taken after this
  // object's own hooks, and checks each one before descending.
  std::vector<ObjectRef<GameObject>> children;
  for (std::size_t i = 0; i < object->childCount(); ++i) children.emplace_back(object->child(i));
  for (const auto& c : children) {
    if (GameObject* o = c.get()) Broadcast(o, hook);
  }
}

}  // namespace

Prefab::Prefab(std::string name, Builder build)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(build)})) {}

const std::string& Prefab::name() const {
  static const std::string empty;
  return data_ ? data_->name : empty;
}

GameObject* Prefab::BuildInactive(GameObject* parent) const {
  if (!data_) return nullptr;
  // Opened before the root exists, so that nothing wakes while the builder is still adding
  // components.
  Lifecycle::BuildScope scope;
  GameObject* root = GameObject::Create(data_->name, parent);
  root->SetActive(false);
  if (data_->build) Lifecycle::Call([&] { data_->build(*root); });
  return root;
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
  if (!data_) return nullptr;
  GameObject* root = nullptr;
  {
    Lifecycle::BuildScope scope;
    root = BuildInactive(parent);
    root->SetActive(true);
  }
  return root;
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, GameObject* parent) {
  if (!prefab) {
    Debug::LogError("ObjectPool::Spawn: empty prefab.");
    return nullptr;
  }
  // The address of the shared template data is the key: copies of a Prefab share instances, while
  // two prefabs built separately do not, even under one name.
  const void* key = prefab.data_.get();
  GameObject* instance = nullptr;
  auto& idle = pools.idle[key];
  // The last one returned is reused first, and dead ids are dropped on the way. With idle ids 4,
  // 7, 9 and the object of 9 freed, 9 is popped and its record erased, 7 is used and 4 stays.
  while (!idle.empty() && !instance) {
    const std::uint64_t id = idle.back();
    idle.pop_back();
    auto it = pools.instances.find(id);
    if (it == pools.instances.end()) continue;
    instance = it->second.object.get();
    if (!instance) pools.instances.erase(it);
  }
  Lifecycle::BuildScope scope;  // the hooks below run after a new instance woke
  if (instance) {
    instance->SetParent(parent, false);
  } else {
    instance = prefab.BuildInactive(Container());
    instance->SetParent(parent, false);
  }
  // Out of the pool's kept container: with no parent it belongs to the active scene.
  if (!parent) SceneManager::MoveGameObjectToScene(instance, SceneManager::GetActiveScene());
  Instance& entry = pools.instances[instance->GetInstanceID()];
  entry.key = key;
  entry.object = instance;
  entry.spawned = true;
  // A fresh serial at each spawn, so DespawnAll orders a reused instance by its latest spawn.
  entry.spawnSerial = pools.nextSerial++;
  instance->SetActive(true);
  ObjectRef<GameObject> ref(instance);
  Lifecycle::AfterBuild([ref] {
    if (GameObject* o = ref.get()) Broadcast(o, &Behaviour::OnSpawned);
  });
  return instance;
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, Vector2 position, float z, GameObject* parent) {
  GameObject* instance = nullptr;
  {
    // This outer scope holds OnSpawned back until the position and depth are set.
    Lifecycle::BuildScope scope;
    instance = Spawn(prefab, parent);
    if (!instance) return nullptr;
    instance->transform()->SetPosition(position);
    const float parentZ = parent ? parent->transform()->z() : 0.0f;
    // Depth is stored relative to the parent: z 5 under a parent at 2 gives localZ 3.
    instance->transform()->localZ = z - parentZ;
  }
  return instance;
}

bool ObjectPool::Despawn(GameObject* instance) {
  if (!instance) return false;
  auto it = pools.instances.find(instance->GetInstanceID());
  if (it == pools.instances.end()) {
    Debug::LogWarning("ObjectPool::Despawn: '" + instance->name + "' was not spawned by the pool.");
    return false;
  }
  // Without this check a second Despawn would list the id twice, and two callers could be given
  // the same object.
  if (!it->second.spawned) return false;
  if (instance->isDestroying()) {
    // Returned while it is being destroyed (its owner lets go of it while its scene
    // goes): it goes with the scene and is not kept.
    pools.instances.erase(it);
    return false;
  }
  // Cleared before the hooks run, so an OnDespawned that despawns the same instance again gets
  // false.
  it->second.spawned = false;
  // Copied because the hooks may spawn or despawn, which can invalidate the iterator.
  const void* key = it->second.key;
  const std::uint64_t id = it->first;
  // Must come before SetActive(false), as Broadcast passes over inactive objects.
  Broadcast(instance, &Behaviour::OnDespawned);
  instance->SetActive(false);
  instance->SetParent(Container(), false);
  // Listed last, so a Spawn made from a hook above cannot pick this instance while it is still
  // being put away.
  pools.idle[key].push_back(id);
  return true;
}

// Collects first and despawns afterwards, because the hooks may change the map during a walk.
// Records of freed objects are swept out on the way.
void ObjectPool::DespawnAll() {
  std::vector<std::pair<std::uint64_t, ObjectRef<GameObject>>> spawned;
  for (auto it = pools.instances.begin(); it != pools.instances.end();) {
    if (!it->second.object) {
      it = pools.instances.erase(it);
      continue;
    }
    if (it->second.spawned) spawned.emplace_back(it->second.spawnSerial, it->second.object);
    ++it;
  }
  std::sort(spawned.begin(), spawned.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [serial, ref] : spawned) {
    if (GameObject* o = ref.get()) Despawn(o);
  }
}

bool ObjectPool::IsSpawned(const GameObject* instance) {
  if (!instance) return false;
  auto it = pools.instances.find(instance->GetInstanceID());
  return it != pools.instances.end() && it->second.spawned && it->second.object;
}

std::size_t ObjectPool::spawnedCount() {
  std::size_t n = 0;
  for (const auto& [id, entry] : pools.instances) n += entry.spawned && entry.object ? 1 : 0;
  return n;
}

// Looks up with find, so asking about an unknown prefab adds no empty list.
std::size_t ObjectPool::idleCount(const Prefab& prefab) {
  auto it = pools.idle.find(prefab.data_.get());
  if (it == pools.idle.end()) return 0;
  std::size_t n = 0;
  for (std::uint64_t id : it->second) {
    auto inst = pools.instances.find(id);
    n += inst != pools.instances.end() && inst->second.object ? 1 : 0;
  }
  return n;
}

// Assigns in place, so the `pools` reference stays valid; the next use of the container makes a
// new one.
void ObjectPool::Clear() { pools = Pools{}; }

}  // namespace Platform
