#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

// Base of everything that lives in a scene (game objects and their components): an
// instance id and a liveness token that ObjectRef watches. Objects are neither
// copyable nor movable; their owner (a scene, a parent object or a game object)
// frees them.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::uint64_t GetInstanceID() const { return instanceId_; }
  // Expires when the object is freed.
  std::weak_ptr<void> aliveToken() const { return alive_; }

 protected:
  Object();

 private:
  std::uint64_t instanceId_;
  std::shared_ptr<char> alive_;
};

// A weak, non-owning handle to a scene object or component: get() gives the object
// while it exists and nullptr once it has been freed. Use it in code that may outlive
// the object (pending callbacks, pools, caches); plain pointers are fine elsewhere.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(T* object)  // NOLINT(google-explicit-constructor): a handle reads like a pointer
      : object_(object), alive_(object ? object->aliveToken() : std::weak_ptr<void>()) {}

  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = ObjectRef(); }
  // Same object, whether or not it still exists.
  bool operator==(const ObjectRef& other) const { return object_ == other.object_; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace Platform
