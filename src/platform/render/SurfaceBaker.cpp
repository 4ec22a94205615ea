/*
 * Composes pictures by writing RGBA32 bytes directly into new surfaces. The two sprite methods
 * copy or stretch atlas parts through Place and tint the finished result, while Text first
 * measures the box around its glyphs and then blends them in one at a time. If a part can't be
 * placed, the half-made surface is freed before nullptr is returned.
 */
#include "platform/render/SurfaceBaker.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace Platform {

namespace {

SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Text takes alpha 0 to mean that nothing has been drawn at a pixel yet, so a surface has to
  // start out all zero.
  if (s != nullptr) std::memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
  return s;
}

std::uint8_t* Row(SDL_Surface* s, int y) {
  // Rows are pitch bytes apart, which can be more than four times the width.
  return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
}

// One part of the atlas into a rectangle of `out`: copied when the sizes match (as a
// blit would), stretched with linear filtering otherwise (as a scaled blit would).
bool Place(SDL_Surface* atlas, const SDL_Rect& src, SDL_Surface* out, const SDL_Rect& dst) {
  // An empty part counts as done, not as a failure: a sliced sprite without a left border has a
  // column of width 0, and the other parts must still be placed.
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
  if (src.w == dst.w && src.h == dst.h) {
    for (int y = 0; y < src.h; ++y) {
      std::memcpy(Row(out, dst.y + y) + static_cast<std::ptrdiff_t>(dst.x) * 4,
                  Row(atlas, src.y + y) + static_cast<std::ptrdiff_t>(src.x) * 4,
                  static_cast<std::size_t>(src.w) * 4);
    }
    return true;
  }
  SDL_Rect s = src, d = dst;
  return SDL_SoftStretchLinear(atlas, &s, out, &d) == 0;
}

// Colour modulation the way the blitters apply it to the source before blending.
void Tint(SDL_Surface* s, Color tint) {
  if (tint == Colors::White) return;
  for (int y = 0; y < s->h; ++y) {
    std::uint8_t* p = Row(s, y);
    for (int x = 0; x < s->w; ++x, p += 4) {
      // The division rounds down: 200 under a tint of 128 gives 25600 / 255 = 100. Colour isn't
      // multiplied by alpha, which keeps the result in straight alpha.
      p[0] = static_cast<std::uint8_t>(p[0] * tint.r / 255);
      p[1] = static_cast<std::uint8_t>(p[1] * tint.g / 255);
      p[2] = static_cast<std::uint8_t>(p[2] * tint.b / 255);
      p[3] = static_cast<std::uint8_t>(p[3] * tint.a / 255);
    }
  }
}

void MirrorRows(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    // Whole 32-bit pixels are swapped, so the channel order inside each one survives.
    auto* p = reinterpret_cast<std::uint32_t*>(Row(s, y));
    std::reverse(p, p + s->w);
  }
}

bool IsRgba32(const SDL_Surface* s) {
  return s != nullptr && s->format->format == SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

SDL_Surface* SurfaceBaker::Stretched(SDL_Surface* atlas, int srcX, int srcY, int srcW, int srcH,
                                     int w, int h, bool flipX, Color tint) {
  if (!IsRgba32(atlas) || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = NewSurface(w, h);
  if (out == nullptr) return nullptr;
  if (!Place(atlas, SDL_Rect{srcX, srcY, srcW, srcH}, out, SDL_Rect{0, 0, w, h})) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  // Mirroring works on the new surface, which leaves the shared atlas as it was.
  if (flipX) MirrorRows(out);
  Tint(out, tint);
  return out;
}

SDL_Surface* SurfaceBaker::Sliced(SDL_Surface* atlas, const int sx[4], const int sy[4],
                                  const int dx[4], const int dy[4], Color tint) {
  int w = dx[3] - dx[0], h = dy[3] - dy[0];
  if (!IsRgba32(atlas) || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = NewSurface(w, h);
  if (out == nullptr) return nullptr;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      // Destination edges are shifted to start at 0: dx of 10, 14, 36, 40 gives columns at 0, 4
      // and 26 with widths 4, 22 and 4.
      SDL_Rect dst{dx[col] - dx[0], dy[row] - dy[0], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (!Place(atlas, src, out, dst)) {
        SDL_FreeSurface(out);
        return nullptr;
      }
    }
  }
  Tint(out, tint);
  return out;
}

SDL_Surface* SurfaceBaker::Text(const std::vector<PlacedGlyph>& glyphs, int& originX,
                                int& originY) {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const PlacedGlyph& g : glyphs) {
    // The drawing loop below repeats this test and must stay in step with it: a glyph drawn but
    // not measured could land outside the surface.
    if (!IsRgba32(g.bitmap) || g.color.a == 0) continue;
    x0 = std::min(x0, g.x);
    y0 = std::min(y0, g.y);
    x1 = std::max(x1, g.x + g.bitmap->w);
    y1 = std::max(y1, g.y + g.bitmap->h);
  }
  // With no visible glyph the extremes keep their starting values, so this returns nullptr and
  // leaves originX and originY untouched.
  if (x1 <= x0 || y1 <= y0) return nullptr;
  SDL_Surface* out = NewSurface(x1 - x0, y1 - y0);
  if (out == nullptr) return nullptr;
  for (const PlacedGlyph& g : glyphs) {
    if (!IsRgba32(g.bitmap) || g.color.a == 0) continue;
    const int cr = g.color.r, cg = g.color.g, cb = g.color.b, ca = g.color.a;
    for (int y = 0; y < g.bitmap->h; ++y) {
      const std::uint8_t* src = Row(g.bitmap, y);
      std::uint8_t* dst = Row(out, g.y - y0 + y) + static_cast<std::ptrdiff_t>(g.x - x0) * 4;
      for (int x = 0; x < g.bitmap->w; ++x, src += 4, dst += 4) {
        // Adding 127 rounds to the nearest value: coverage 150 at alpha 100 gives 59, where plain
        // division would give 58.
        int sa = (src[3] * ca + 127) / 255;
        if (sa == 0) continue;
        int da = dst[3];
        if (da == 0) {
          dst[0] = static_cast<std::uint8_t>(cr);
          dst[1] = static_cast<std::uint8_t>(cg);
          dst[2] = static_cast<std::uint8_t>(cb);
          dst[3] = static_cast<std::uint8_t>(sa);
          continue;
        }
        // Where glyphs overlap: the new one over what is there, in straight alpha.
        int keep = da * (255 - sa);  // weight of what is there, times 255
        // With sa 128 over an opaque pixel, keep is 255 * 127 = 32385 and the sum 65025, so red
        // 255 over red 0 becomes 128 and alpha stays 255. The sum can't be 0 here, because sa is
        // at least 1.
        int outA255 = sa * 255 + keep;
        dst[0] = static_cast<std::uint8_t>((cr * sa * 255 + dst[0] * keep) / outA255);
        dst[1] = static_cast<std::uint8_t>((cg * sa * 255 + dst[1] * keep) / outA255);
        dst[2] = static_cast<std::uint8_t>((cb * sa * 255 + dst[2] * keep) / outA255);
        dst[3] = static_cast<std::uint8_t>((outA255 + 127) / 255);
      }
    }
  }
  originX = x0;
  originY = y0;
  return out;
}

}  // namespace Platform
