#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Assets::Scripts::Prefabs {
class PersonnelPrefab;
}

namespace Assets::Scripts::View {

// Draws the round's workers from their recorded state, at the end of every frame:
// the figure facing where it walks with its two-step walk (played at the animation's
// run speed), the fallen figure once dead, the health bar, and the dodge and boost
// badges while they show. One figure "Worker<n>" per listed worker, kept for reuse.
class PersonnelView : public Platform::Behaviour {
 public:
  // The workers to draw; by default the round controller's list.
  const std::vector<Prefabs::PersonnelPrefab*>* workers = nullptr;

  void OnEnable() override;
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
  Figure& FigureAt(std::size_t index);
  static void Draw(Figure& figure, const Prefabs::PersonnelPrefab& worker);
  Platform::Routine EveryFrameEnd();

  std::vector<Figure> figures_;
};

}  // namespace Assets::Scripts::View
