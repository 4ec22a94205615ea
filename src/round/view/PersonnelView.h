#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace Platform

namespace Round {
class PersonnelPrefab;
}

namespace Round {

// Draws the round's workers from their recorded state, at the end of every frame:
// the figure facing where it walks with its two-step walk (played at the animation's
// run speed), the fallen figure once dead, the health bar, and the dodge and boost
// badges while they show. One figure "Worker<n>" per listed worker, kept for reuse.
// Where frames are drawn only on demand (headless), the figures are brought in line
// just before such a picture instead of at every frame's end.
class PersonnelView : public Platform::Behaviour {
 public:
  // The workers to draw; by default the round controller's list.
  const std::vector<Round::PersonnelPrefab*>* workers = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  // Brings the figures in line with the workers now.
  void Refresh();

 private:
  struct Figure {
    Platform::GameObject* root = nullptr;
    Platform::SpriteRenderer* body = nullptr;
    Platform::SpriteRenderer* barBack = nullptr;
    Platform::SpriteRenderer* barFill = nullptr;
    Platform::SpriteRenderer* dodge = nullptr;
    Platform::SpriteRenderer* boost = nullptr;
  };
  // The figure's pictures, looked up at the first refresh: the walk by facing
  // (down, up, left, right) and step, the fallen figure and the one standing at the
  // meltdown.
  struct Pictures {
    const Platform::Sprite* walk[4][2] = {};
    const Platform::Sprite* fallen = nullptr;
    const Platform::Sprite* standing = nullptr;
  };
  void LookUpPictures();
  Figure& FigureAt(std::size_t index);
  void Draw(Figure& figure, const Round::PersonnelPrefab& worker) const;
  Platform::Routine EveryFrameEnd();

  std::vector<Figure> figures_;
  Pictures pictures_;
  int preparer_ = 0;  // RenderSystem preparer while enabled
};

}  // namespace Round
