#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;

// A named set of root objects. The active scene holds what its builder made; a
// separate kept scene holds the objects kept across loads.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t rootCount() const { return roots_.size(); }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Lifecycle;
  friend class Transform;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Platform
