/*
 * Holds the registered builders, the active scene, the kept scene and the queue of waiting loads
 * in one shared record, and swaps scenes by destroying the old objects and running a builder. A
 * LoadScene made while no frame, callback or swap is under way swaps at once; other loads wait for
 * ProcessLoads. Names are looked up when a load is requested and again at the swap, and the swap
 * does nothing if the name is gone by then.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
  // Lets ProcessLoads hold a background load until a later frame than the one that asked for it.
  std::int64_t requestFrame = 0;
};

struct Scenes {
  // The transparent comparator lets HasScene search with a string_view without building a string.
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::unique_ptr<Scene> active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
  std::deque<PendingLoad> pending;
  bool loading = false;
};

// Built on first use, so a scene can be registered even during static initialisation.
Scenes& scenes() {
  static Scenes instance;
  return instance;
}

}  // namespace

// Registering a name again replaces its earlier builder.
void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  scenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
  return scenes().builders.find(name) != scenes().builders.end();
}

Scene& SceneManager::GetActiveScene() { return *scenes().active; }

Scene& SceneManager::keptScene() { return *scenes().kept; }

void SceneManager::Replace(const std::string& name) {
  Scenes& s = scenes();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return;
  const SceneBuilder builder = it->second;  // a builder may register scenes
  // While this is set, LoadScene queues its request, so a builder cannot start a second swap
  // inside this one.
  s.loading = true;
  // The old scene ends first, so its objects' OnDestroy run before the new ones wake.
  Scene* old = s.active.get();
  // Destroying objects may add new roots, so the scene is emptied in rounds, each over a copy of
  // the list. The limit of 100 ends the loop if objects keep appearing; roots still left are freed
  // with the old Scene below.
  for (int round = 0; round < 100 && !old->roots_.empty(); ++round) {
    for (GameObject* root : old->GetRootGameObjects()) Lifecycle::DestroyNow(root);
  }
  s.active = std::make_unique<Scene>(name);
  {
    // The scope closes before loading is cleared, so loads requested up to that point are still
    // queued.
    Lifecycle::BuildScope scope;
    Lifecycle::Call([&] { builder(*s.active); });
  }
  s.loading = false;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene& scene) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == &scene) return;
  auto& roots = root->scene_->roots_;
  auto it =
      std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
  if (it == roots.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  root->scene_ = &scene;
  scene.roots_.push_back(std::move(owned));
}

void SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' is not registered.");
    return;
  }
  Scenes& s = scenes();
  if (!Engine::inFrame() && !Lifecycle::inCallback() && !s.loading) {
    Replace(std::string(name));
    return;
  }
  s.pending.push_back({std::string(name), nullptr, Time::frameCount()});
}

// Always queues, even between frames; the caller and the queue share the operation, through which
// progress is reported.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' is not registered.");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  scenes().pending.push_back({std::string(name), operation, Time::frameCount()});
  return operation;
}

void SceneManager::ProcessLoads() {
  Scenes& s = scenes();
  // Each pending load once, in order. A background load whose activation is held
  // keeps its place, and later background loads wait behind it; LoadScene does not.
  std::deque<PendingLoad> queue = std::move(s.pending);
  // A moved-from deque has no guaranteed content, so it is emptied explicitly. Loads requested
  // during the swaps below collect here and wait for the next call.
  s.pending.clear();
  bool heldAhead = false;
  while (!queue.empty()) {
    PendingLoad load = std::move(queue.front());
    queue.pop_front();
    if (!load.operation) {
      Replace(load.name);
      continue;
    }
    AsyncOperation& op = *load.operation;
    // A load requested in frame 7 is put back while the count is 7 and can go ahead at 8.
    if (heldAhead || load.requestFrame >= Time::frameCount()) {
      s.pending.push_back(std::move(load));
      continue;
    }
    op.progress_ = 0.9f;
    if (!op.allowSceneActivation) {
      heldAhead = true;
      s.pending.push_back(std::move(load));
      continue;
    }
    Replace(load.name);
    // Set only after the swap, so code polling during the build still sees 0.9 and not done.
    op.progress_ = 1.0f;
    op.done_ = true;
  }
}

void SceneManager::UnloadAll() {
  Scenes& s = scenes();
  s.pending.clear();
  for (Scene* scene : {s.active.get(), s.kept.get()}) {
    for (int round = 0; round < 100 && !scene->roots_.empty(); ++round) {
      for (GameObject* root : scene->GetRootGameObjects()) Lifecycle::DestroyNow(root);
    }
  }
  Lifecycle::FlushDestroyed();
}

// Puts fresh empty scenes in place, so the references from GetActiveScene and keptScene always
// have an object behind them.
void SceneManager::Clear() {
  Scenes& s = scenes();
  s.pending.clear();
  s.builders.clear();
  s.active = std::make_unique<Scene>("");
  s.kept = std::make_unique<Scene>("DontDestroyOnLoad");
}

}  // namespace Platform
