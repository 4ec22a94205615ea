#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class Transform;

// A part of a game object. Created only through GameObject::AddComponent, which
// makes gameObject() valid already inside the component's constructor. Owned by its
// game object.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The game object's name.
  const std::string& name() const;

  // Shorthands for the same calls on gameObject() (defined in GameObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component();
  explicit Component(GameObject* owner) : gameObject_(owner) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  GameObject* gameObject_;
  bool destroyRequested_ = false;  // Destroy was called; no more steps
  bool dying_ = false;             // being destroyed right now
};

}  // namespace Platform
