#pragma once

#include <cstdint>

#include "platform/render/Sprite.h"

struct SDL_Surface;

namespace Platform {

// One RGBA picture that many sprites share, packed shelf by shelf. Pictures are painted
// into it on the CPU; each canvas uploads it as a texture when it first draws from it.
class SpriteAtlas {
 public:
  SpriteAtlas(int width, int height);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reserves a w×h cell (with a transparent gutter around it) and returns its sprite.
  // Throws std::runtime_error when the atlas is full.
  Sprite Allocate(int w, int h);

  SDL_Surface* Surface() const { return surface_; }
  int Width() const;
  int Height() const;
  // Pixels as 0xAABBGGRR words (RGBA bytes in memory), row by row.
  std::uint32_t* Pixels() const;
  int PitchPixels() const;
  // Changes whenever the pixels change, so that uploaded copies know to refresh.
  unsigned Generation() const { return generation_; }
  void MarkChanged() { ++generation_; }

 private:
  static constexpr int kGutter = 2;
  SDL_Surface* surface_;
  int shelfX_ = kGutter;
  int shelfY_ = kGutter;
  int shelfHeight_ = 0;
  unsigned generation_ = 1;
};

}  // namespace Platform
