#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Animator;
class SpriteRenderer;
}  // namespace Platform

namespace Round {

// Draws an animator's recorded state: each state has a clip of sprite frames played
// at `framesPerSecond` (the last frame held unless the clip loops). The sprite is
// written only when the frame changes, so code may clear or replace it in between;
// a state without a clip writes nothing.
class SpriteClipView : public Platform::Behaviour {
 public:
  struct Clip {
    std::string state;
    std::vector<Platform::Sprite> frames;
    bool loop = false;
  };

  Platform::Animator* animator = nullptr;
  Platform::SpriteRenderer* target = nullptr;
  std::vector<Clip> clips;
  float framesPerSecond = 10.0f;

  void AddClip(std::string state, std::vector<Platform::Sprite> frames, bool loop = false);

  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  const Clip* ClipFor(const std::string& state) const;
  std::string shownState_;
  int shownFrame_ = -1;
};

}  // namespace Round
