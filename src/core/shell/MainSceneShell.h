#pragma once

#include <functional>

namespace Platform {
class GameObject;
}

namespace Core {

class GameController;

// The main scene "MainSceneShell": a UI root "MainCanvas", then what the game's
// subsystems add to it (AddContent, in the order added), then the shell with its
// pop-up root on top; the toast service is created with the first main scene.
class MainSceneShell {
 public:
  using ContentBuilder = std::function<void(Platform::GameObject& canvas)>;

  static void Register();
  // Adds objects to every build of the main scene, under (or beside) its UI root.
  static void AddContent(ContentBuilder builder);

  // Creates the shell: the object "GameController" with its settings (the save
  // period setting, the game's mixer, the music, the first-start volume panel and
  // review offer of ShellContent) and, under `canvas`, the full-window nodes
  // "SetInitVolumeSpawnArea" and "safeArea" (the pop-up root, drawn above what was
  // added to `canvas` before it), then "SaveProblemNotice" above everything.
  static GameController* BuildShell(Platform::GameObject* canvas);

  static void ResetStatics();
};

}  // namespace Core
