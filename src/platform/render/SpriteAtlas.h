#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/Sprite.h"

struct SDL_Surface;

namespace Platform {

// One RGBA picture that many sprites share, packed shelf by shelf. Pictures are painted
// into it on the CPU; each canvas uploads it as a texture when it first draws from it.
// The pixels are made when first asked for: cells can be laid out before any of
// them is painted, and a run that never draws never pays for the painting.
class SpriteAtlas {
 public:
  // Fills the pixels, transparent until then; runs once, at the first access.
  using PixelSource = std::function<void(SpriteAtlas& atlas)>;

  SpriteAtlas(int width, int height);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reserves a w×h cell (with a transparent gutter around it) and returns its sprite.
  // Throws std::runtime_error when the atlas is full.
  Sprite Allocate(int w, int h);

  void SetPixelSource(PixelSource source) { source_ = std::move(source); }
  // The pixels (made on first access).
  SDL_Surface* Surface() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The rows that cells were allocated in so far (gutters included).
  int UsedHeight() const;
  // Pixels as 0xAABBGGRR words (RGBA bytes in memory), row by row.
  std::uint32_t* Pixels() const;
  int PitchPixels() const;
  // Changes whenever the pixels change, so that uploaded copies know to refresh.
  unsigned Generation() const { return generation_; }
  void MarkChanged() { ++generation_; }

 private:
  static constexpr int kGutter = 2;
  int width_;
  int height_;
  mutable SDL_Surface* surface_ = nullptr;
  mutable PixelSource source_;
  int shelfX_ = kGutter;
  int shelfY_ = kGutter;
  int shelfHeight_ = 0;
  unsigned generation_ = 1;
};

}  // namespace Platform
