/*
 * Hands out cells of one shared picture and creates its pixels on first access. Allocate only
 * moves the shelf counters, so a layout can be complete before a surface exists. A pixel source
 * must be set before the first call that reaches Surface, since later calls return early.
 */
#include "platform/render/SpriteAtlas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

SpriteAtlas::SpriteAtlas(int width, int height) : width_(width), height_(height) {}

SpriteAtlas::~SpriteAtlas() {
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

SDL_Surface* SpriteAtlas::Surface() const {
  if (surface_ != nullptr) return surface_;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) {
    throw std::runtime_error(std::string("Cannot create the sprite atlas: ") + SDL_GetError());
  }
  SDL_FillRect(surface_, nullptr, 0);
  // The source may paint through Pixels(): the surface exists from here on.
  if (PixelSource source = std::exchange(source_, nullptr)) source(const_cast<SpriteAtlas&>(*this));
  return surface_;
}

int SpriteAtlas::UsedHeight() const {
  return shelfHeight_ > 0 ? std::min(height_, shelfY_ + shelfHeight_ + kGutter) : shelfY_;
}

std::uint32_t* SpriteAtlas::Pixels() const {
  return static_cast<std::uint32_t*>(Surface()->pixels);
}

// SDL gives the pitch in bytes, at 4 per pixel here. Rows may be padded, so step by this and not
// by Width.
int SpriteAtlas::PitchPixels() const { return Surface()->pitch / 4; }

Sprite SpriteAtlas::Allocate(int w, int h) {
  // In a 64 wide atlas, 20×10 cells land at x 2 and 24; a third would need 68, so it starts a
  // shelf at y 14.
  if (shelfX_ + w + kGutter > Width()) {
    shelfX_ = kGutter;
    shelfY_ += shelfHeight_ + kGutter;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kGutter > Height() || w + 2 * kGutter > Width()) {
    throw std::runtime_error("The sprite atlas is full");
  }
  Sprite s;
  s.atlas = this;
  s.x = shelfX_;
  s.y = shelfY_;
  s.w = w;
  s.h = h;
  shelfX_ += w + kGutter;
  if (h > shelfHeight_) shelfHeight_ = h;
  return s;
}

}  // namespace Platform
