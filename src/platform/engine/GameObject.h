#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Platform {

class Scene;

// A named node of the scene tree with a transform and components. Root objects are
// owned by their scene (or by the set kept across scene loads), children by their
// parent, components by their object. Pointers stay valid until the object is
// actually freed, which Destroy defers to the end of the frame; use ObjectRef where
// code may outlive it.
class GameObject : public Object {
 public:
  // Creates an active object under `parent`, or as a root of the scene being built
  // (inside a scene builder) or else of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Destroys the object (with its children) or the component at the end of the
  // frame: OnDisable, then OnDestroy, then it is freed. From the call on, it gets no
  // more steps or routine resumes. Null is ignored.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Moves the object's root into the set kept across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // The first object, searching the active scene and then the kept set depth-first,
  // where the path of child names ("Footer/Research", one or more names) starts.
  static GameObject* FindWithPath(std::string_view path, bool includeInactive = false);

  ~GameObject() override;

  std::string name;
  std::string tag;

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active. Kept up to date by SetActive and
  // SetParent, so reading it costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Destroy was called on it or on an ancestor and it is not yet freed.
  bool isDestroying() const { return destroyRequested_; }

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return children_[index].get(); }
  // Descendant by a path of child names ("A/B/C"), inactive ones included.
  GameObject* Find(std::string_view path) const;
  // The scene that owns this object's root.
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  std::size_t componentCount() const { return components_.size(); }
  Component* component(std::size_t index) const { return components_[index].get(); }

 private:
  friend class Lifecycle;
  friend class SceneManager;
  friend class Transform;
  friend class Component;

  explicit GameObject(std::string objectName);

  // Calls `construct` with this object as the owner that Component's constructor
  // picks up, then attaches the component and runs its lifecycle.
  template <class T, class F>
  T* Attach(F&& construct);
  void Attached(Component* component);
  // Recomputes activeInHierarchy_ from activeSelf_ and the parent's, and for the
  // descendants where it changed.
  void UpdateActiveInHierarchy();
  static GameObject* constructingOwner_;

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // roots only
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;  // Destroy was called on it or an ancestor
  bool dying_ = false;             // being destroyed right now (it or an ancestor)
};

template <class T, class F>
T* GameObject::Attach(F&& construct) {
  GameObject* previous = constructingOwner_;
  constructingOwner_ = this;
  std::unique_ptr<T> created;
  try {
    created = construct();
  } catch (...) {
    constructingOwner_ = previous;
    throw;
  }
  constructingOwner_ = previous;
  T* raw = created.get();
  if constexpr (std::is_base_of_v<Behaviour, T>) raw->Behaviour::steps_ = Behaviour::StepsOf<T>();
  components_.push_back(std::move(created));
  Attached(raw);
  return raw;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return Attach<T>([&] { return std::make_unique<T>(std::forward<Args>(args)...); });
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<T, Transform>) {
    return const_cast<Transform*>(&transform_);
  } else {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& c : children_) {
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (const auto& c : children_) {
    for (T* t : c->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace Platform
