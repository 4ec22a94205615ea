#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class GameObject;

// A template for objects: a name and a builder that fills a fresh root object with
// its components and children. Copies share one template (the object pool keys its
// instances by it). An empty Prefab builds nothing.
class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Builder build);

  const std::string& name() const;
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Prefab& other) const { return data_ == other.data_; }

  // Builds a new, unpooled instance under `parent` (or as a root of the active
  // scene). The builder runs first; the instance wakes after it returns.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  friend class ObjectPool;
  struct Data {
    std::string name;
    Builder build;
  };
  // Builds an instance whose root is inactive (activeSelf false) under `parent`.
  GameObject* BuildInactive(GameObject* parent) const;
  std::shared_ptr<const Data> data_;
};

}  // namespace Platform
