#pragma once

namespace Platform {

class SpriteAtlas;

// A picture in a sprite atlas: its pixel rectangle and how it is drawn.
struct Sprite {
  const SpriteAtlas* atlas = nullptr;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  // Width of the corners kept unscaled when the sprite is drawn sliced (nine parts), in
  // atlas pixels; 0 for a sprite that is only ever stretched whole.
  int border = 0;
  // Drawn mirrored left to right (the same pixels serve two facings).
  bool flipX = false;

  bool Valid() const { return atlas != nullptr && w > 0 && h > 0; }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Platform
