#pragma once

#include <vector>

#include "platform/render/Color.h"

struct SDL_Surface;

namespace Platform {

// Makes on the CPU the finished pictures that the software canvas keeps as textures, so
// that drawing them is a plain copy with blending: a sprite stretched (with linear
// filtering), mirrored and tinted; a sprite in nine parts; a block of coloured glyphs.
// Every result is a new RGBA32 surface (straight alpha) that the caller frees, or
// nullptr when it cannot be made.
class SurfaceBaker {
 public:
  // Source rectangle of `atlas` stretched to w×h.
  static SDL_Surface* Stretched(SDL_Surface* atlas, int srcX, int srcY, int srcW, int srcH, int w,
                                int h, bool flipX, Color tint);

  // Nine parts of `atlas` between the source edges sx/sy, each stretched between the
  // destination edges dx/dy (the picture spans dx[0]..dx[3] and dy[0]..dy[3]).
  static SDL_Surface* Sliced(SDL_Surface* atlas, const int sx[4], const int sy[4], const int dx[4],
                             const int dy[4], Color tint);

  struct PlacedGlyph {
    SDL_Surface* bitmap = nullptr;  // RGBA32, coverage in alpha
    int x = 0;
    int y = 0;
    Color color;
  };
  // The glyphs laid over each other in one picture covering all of them; its top-left
  // corner relative to the glyphs' origin goes into originX/originY.
  static SDL_Surface* Text(const std::vector<PlacedGlyph>& glyphs, int& originX, int& originY);
};

}  // namespace Platform
