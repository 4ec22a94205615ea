#include "platform/render/SpriteAtlas.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace Platform {

SpriteAtlas::SpriteAtlas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
  if (surface_ == nullptr) {
    throw std::runtime_error(std::string("Cannot create the sprite atlas: ") + SDL_GetError());
  }
  SDL_FillRect(surface_, nullptr, 0);
}

SpriteAtlas::~SpriteAtlas() { SDL_FreeSurface(surface_); }

int SpriteAtlas::Width() const { return surface_->w; }
int SpriteAtlas::Height() const { return surface_->h; }
std::uint32_t* SpriteAtlas::Pixels() const { return static_cast<std::uint32_t*>(surface_->pixels); }
int SpriteAtlas::PitchPixels() const { return surface_->pitch / 4; }

Sprite SpriteAtlas::Allocate(int w, int h) {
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
