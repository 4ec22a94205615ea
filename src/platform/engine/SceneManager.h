#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace Platform {

class GameObject;

// Builds the objects of a scene. Objects created with GameObject::Create and no
// parent land in `scene`; their lifecycle (Awake, OnEnable) runs after the builder
// returns, in creation order.
using SceneBuilder = std::function<void(Scene& scene)>;

// Named scenes and their loading. A scene change replaces the active scene: every
// object of the old scene except the kept ones is destroyed (OnDisable, OnDestroy,
// freed) before the new scene's objects wake.
//
// Loads are carried out in the scene step at the start of a frame (after the time
// latch, before input), so objects of a new scene take their first steps in that
// same frame. LoadScene between frames (start-up, tests) loads at once.
// LoadSceneAsync builds the scene in the scene step of the next frame (progress 0.9)
// and activates it in that step or, while activation is held, in the first scene
// step after allowSceneActivation became true. Pending loads are served in order.
class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  // An unknown name is logged as an error and ignored (LoadSceneAsync returns null).
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
  // The objects kept across loads (DontDestroyOnLoad).
  static Scene& keptScene();
  // Moves the root of `object` (with all its children) into `scene`.
  static void MoveGameObjectToScene(GameObject* object, Scene& scene);

  // Engine: the scene step of a frame.
  static void ProcessLoads();
  // Destroys every object of the active scene and of the kept set, with OnDisable
  // and OnDestroy (the end of a run).
  static void UnloadAll();
  // Frees every scene and forgets the registrations, with no lifecycle calls.
  static void Clear();

 private:
  static void Replace(const std::string& name);
};

}  // namespace Platform
