/*
 * Turns an animator's state and playback time into a sprite on the target, when enabled and at
 * each update.
 */
#include "round/view/SpriteClipView.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace Round {

void SpriteClipView::AddClip(std::string state, std::vector<Platform::Sprite> frames, bool loop) {
  clips.push_back(Clip{std::move(state), std::move(frames), loop});
}

void SpriteClipView::OnEnable() {
  // Forgets what was shown, so the Refresh below writes the sprite again even if the frame is
  // unchanged.
  shownState_.clear();
  shownFrame_ = -1;
  Refresh();
}

void SpriteClipView::Update() { Refresh(); }

void SpriteClipView::Refresh() {
  if (!animator || !target) return;
  const std::string& state = animator->currentState();
  const Clip* clip = ClipFor(state);
  if (!clip || clip->frames.empty()) {
    shownState_ = state;
    // No computed frame is -1, so the next state with a clip is sure to be written.
    shownFrame_ = -1;
    return;
  }
  const int count = static_cast<int>(clip->frames.size());
  const double played = std::max(0.0, animator->playbackTime());
  int frame = static_cast<int>(std::floor(played * static_cast<double>(framesPerSecond)));
  // With 7 frames at 12 per second, 0.7 seconds gives 8: held at 6, or 1 when looping.
  frame = clip->loop ? frame % count : std::min(frame, count - 1);
  if (state == shownState_ && frame == shownFrame_) return;
  shownState_ = state;
  shownFrame_ = frame;
  target->sprite = clip->frames[static_cast<std::size_t>(frame)];
}

const SpriteClipView::Clip* SpriteClipView::ClipFor(const std::string& state) const {
  for (const Clip& clip : clips) {
    if (clip.state == state) return &clip;
  }
  return nullptr;
}

}  // namespace Round
