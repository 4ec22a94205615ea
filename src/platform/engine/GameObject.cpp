/*
 * Builds and rearranges the tree of game objects. Each object is held by one unique_ptr, in its
 * parent's children_ or in the roots_ of a scene, and moving it means taking that pointer out of
 * one list and putting it into another. Changes to the tree or to the active flags first bring
 * activeInHierarchy_ up to date and then call Lifecycle::Refresh, which runs the callbacks that
 * follow from them. Destroy only files a request with Lifecycle, so the object stays in the tree
 * until a flush.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

// Set only while Attach constructs a component. Attach saves and restores the old value, so a
// constructor may itself add components to this or another object.
GameObject* GameObject::constructingOwner_ = nullptr;

namespace {

// Splits "A/B/C" into its first name and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  // "A/B/C" gives "A" and "B/C"; "A" gives "A" and an empty rest, which the callers take as the
  // end of the path.
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// Tests whether the path starts at `start` itself. Find also returns inactive descendants, so the
// result's own activeInHierarchy() is checked; that covers the objects in between as well.
GameObject* FindFrom(GameObject* start, std::string_view path, bool includeInactive) {
  if (!includeInactive && !start->activeInHierarchy()) return nullptr;
  auto [head, rest] = SplitPath(path);
  if (start->name != head) return nullptr;
  if (rest.empty()) return start;
  GameObject* found = start->Find(rest);
  if (found && (includeInactive || found->activeInHierarchy())) return found;
  return nullptr;
}

// Tries the object, then its children depth-first. activeSelf() is enough here because the walk
// comes down from a root and has already turned back at inactive ancestors. For "Footer/Research"
// under a root "Canvas", the root fails on its name, then the child "Footer" matches and looks up
// "Research".
GameObject* SearchTree(GameObject* object, std::string_view path, bool includeInactive) {
  if (!includeInactive && !object->activeSelf()) return nullptr;
  if (GameObject* found = FindFrom(object, path, includeInactive)) return found;
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    if (GameObject* found = SearchTree(object->child(i), path, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(this) {}

GameObject::~GameObject() {
  // Children first, then components, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
  GameObject* raw = created.get();
  if (parent) {
    raw->parent_ = parent;
    // A new child takes over its parent's state: under an inactive parent it starts inactive, and
    // under one being destroyed it is marked as well, so behaviours added to it do not wake up
    // there.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    raw->destroyRequested_ = parent->destroyRequested_;
    raw->dying_ = parent->dying_;
    parent->children_.push_back(std::move(created));
  } else {
    Scene& scene = SceneManager::GetActiveScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(created));
  }
  return raw;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Lifecycle::RequestDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (!component) return;
  // The transform is a member of the object, not an entry of components_, so it cannot be freed on
  // its own.
  if (component == component->gameObject()->transform()) {
    Debug::LogError("Destroying the transform is not permitted; destroy the game object instead.");
    return;
  }
  Lifecycle::RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only roots carry a scene_, so the whole tree around the object moves with it.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  Scene& kept = SceneManager::keptScene();
  if (root->scene_ == &kept) return;
  auto& roots = root->scene_->roots_;
  auto it =
      std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
  // Ownership is taken out first; erasing a slot that still owned the root would free the whole
  // tree.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  root->scene_ = &kept;
  kept.roots_.push_back(std::move(owned));
}

GameObject* GameObject::FindWithPath(std::string_view path, bool includeInactive) {
  if (path.empty()) return nullptr;
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::keptScene()}) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (GameObject* found = SearchTree(root, path, includeInactive)) return found;
    }
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The flags of the whole subtree are settled before Refresh, so the callbacks see a consistent
  // hierarchy.
  UpdateActiveInHierarchy();
  Lifecycle::Refresh(this);
}

void GameObject::UpdateActiveInHierarchy() {
  // A child with activeSelf_ true under an inactive parent gets false, and returns to true once
  // the parent is active again.
  const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the descendants' values follow from this one
  activeInHierarchy_ = now;
  for (const auto& c : children_) c->UpdateActiveInHierarchy();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) return;
  // The walk starts at newParent itself, so making an object its own parent is caught too. A cycle
  // would make the loops that climb to the root endless.
  for (GameObject* o = newParent; o; o = o->parent_) {
    if (o == this) {
      Debug::LogError("SetParent: '" + name +
                      "' cannot become a child of itself or of its own descendant.");
      return;
    }
  }
  // World values and the scene are read while the old parent link is still in place, since scene()
  // climbs through it.
  const Vector2 worldPosition = transform_.position();
  const float worldZ = transform_.z();
  const Vector2 worldScale = transform_.lossyScale();
  Scene* ownScene = scene();

  std::unique_ptr<GameObject> owned;
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  owned = std::move(*it);
  from.erase(it);

  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(owned));
    if (newParent->destroyRequested_ || newParent->dying_) {
      // Moving under an object that is being destroyed: share its fate.
      auto mark = [&](auto& self, GameObject* o) -> void {
        o->destroyRequested_ = o->destroyRequested_ || newParent->destroyRequested_;
        o->dying_ = o->dying_ || newParent->dying_;
        for (const auto& c : o->components_)
          c->destroyRequested_ = c->destroyRequested_ || o->destroyRequested_;
        for (const auto& c : o->children_) self(self, c.get());
      };
      mark(mark, this);
    }
  } else {
    parent_ = nullptr;
    scene_ = ownScene ? ownScene : &SceneManager::GetActiveScene();
    scene_->roots_.push_back(std::move(owned));
  }

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    // Local values are worked out again from the new parent: world z 5 under a parent at z 3 gives
    // localZ 2, and world scale 2 under a parent scale of 4 gives 0.5. On an axis where the
    // parent's scale is 0, the world scale is kept to avoid dividing by zero.
    const float parentZ = parent_ ? parent_->transform_.z() : 0.0f;
    transform_.localZ = worldZ - parentZ;
    const Vector2 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector2::one();
    transform_.localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                             parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
  }
  UpdateActiveInHierarchy();
  Lifecycle::Refresh(this);
}

GameObject* GameObject::Find(std::string_view path) const {
  auto [head, rest] = SplitPath(path);
  for (const auto& c : children_) {
    if (c->name == head) {
      if (rest.empty()) return c.get();
      // A match that leads nowhere does not end the search: with two children "A" of which only
      // the second has a "B", "A/B" still finds it.
      if (GameObject* found = c->Find(rest)) return found;
    }
  }
  return nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::Attached(Component* component) {
  if (destroyRequested_) component->destroyRequested_ = true;
  // Only behaviours have lifecycle callbacks. On an active object Awake and OnEnable have
  // therefore run by the time AddComponent returns, except inside a BuildScope, which puts them
  // off until it closes.
  if (dynamic_cast<Behaviour*>(component)) Lifecycle::Refresh(this);
}

}  // namespace Platform
