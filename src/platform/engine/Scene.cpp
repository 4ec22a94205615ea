#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace Platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Free roots last-first so that later objects (which may refer to earlier ones)
  // go first.
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

}  // namespace Platform
