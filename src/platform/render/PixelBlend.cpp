/*
 * Writes fills, copies and alpha blends straight into the pixels of SDL surfaces, using integer
 * arithmetic throughout. The two fills check the surface themselves and return false when they
 * cannot work on it; Copy and Blend check neither pointers nor formats, so CanBlit has to approve
 * the pair first. Both cut their rectangle down with Clipped, then walk it by SourceRow and
 * TargetRow. With SSE2, FillAll and Blend take four pixels at a time and finish each row in scalar
 * code that must give the same bytes, so the two paths have to change together.
 */
#include "platform/render/PixelBlend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

namespace {

// x / 255 truncated, exact for 0 <= x <= 255 * 255.
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

constexpr unsigned Mul(unsigned a, unsigned b) { return a * b / 255; }

// Accepts a channel only when it fills one whole byte, since the fills and blends address channels
// by byte. A ten-bit mask such as 0x3FF00000 fails, and so does an absent channel, whose mask is
// 0.
bool EightBitChannel(std::uint32_t mask, std::uint8_t shift) {
  return mask == (0xFFu << shift) && shift % 8 == 0;
}

}  // namespace

bool PixelBlend::FillAll(SDL_Surface* surface, Color color) {
  if (surface == nullptr || surface->pixels == nullptr) return false;
  const SDL_PixelFormat* f = surface->format;
  if (f->BytesPerPixel != 4 || f->Amask == 0 || !EightBitChannel(f->Rmask, f->Rshift) ||
      !EightBitChannel(f->Gmask, f->Gshift) || !EightBitChannel(f->Bmask, f->Bshift) ||
      !EightBitChannel(f->Amask, f->Ashift)) {
    return false;
  }
  // Red 200 with alpha 128 over a red of 100: the gain is 200·128/255 = 100 and inva is 127, so
  // the byte becomes 127·100/255 + 100 = 49 + 100 = 149.
  const unsigned a = color.a;
  const unsigned inva = 255 - a;
  // What each byte of a pixel gains: the colour premultiplied by its alpha, as SDL
  // does it before blending, and the alpha itself. Bytes sit in memory by their
  // shifts, lowest first on a little-endian machine.
  std::uint8_t add[4] = {};
  const auto place = [&add](std::uint8_t shift, unsigned value) {
    const unsigned byte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8u : 3u - shift / 8u;
    add[byte] = static_cast<std::uint8_t>(value);
  };
  place(f->Rshift, Mul(color.r, a));
  place(f->Gshift, Mul(color.g, a));
  place(f->Bshift, Mul(color.b, a));
  place(f->Ashift, a);

  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
  for (int y = 0; y < surface->h; ++y) {
    std::uint8_t* p =
        static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    std::size_t i = 0;
#if defined(__SSE2__)
    std::uint32_t addWord = 0;
    // Copying the bytes keeps their memory order, so the repeated word lines up with the pixels
    // from any multiple of four bytes.
    std::memcpy(&addWord, add, 4);
    const __m128i addv = _mm_set1_epi32(static_cast<int>(addWord));
    const __m128i invv = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    const auto div255 = [&](__m128i x) {
      // Div255 on eight lanes; the largest sum, 65025 + 1 + 254 = 65280, still fits 16 unsigned
      // bits.
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 16 <= rowBytes; i += 16) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), invv));
      const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), invv));
      // The sums stay below 256: c·(255−a)/255 + v·a/255 <= 255.
      const __m128i out = _mm_add_epi8(_mm_packus_epi16(lo, hi), addv);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), out);
    }
#endif
    // Takes the bytes left over: of six pixels, 24 bytes, the vector loop does 16 and this one 8.
    // It starts on a multiple of four, so i & 3 is the byte's place within its pixel.
    for (; i < rowBytes; ++i) {
      p[i] = static_cast<std::uint8_t>(Div255(inva * p[i]) + add[i & 3]);
    }
  }
  if (locked) SDL_UnlockSurface(surface);
  return true;
}

bool PixelBlend::SetAll(SDL_Surface* surface, Color color) {
  if (surface == nullptr || surface->pixels == nullptr || surface->format->BytesPerPixel != 4) {
    return false;
  }
  const std::uint32_t pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::size_t>(y) * surface->pitch);
    std::fill_n(row, surface->w, pixel);
  }
  if (locked) SDL_UnlockSurface(surface);
  return true;
}

namespace {

// The part of a copy that lands inside `clip` and `to`: the source's top-left corner
// in `src`, the target's in (x, y), the size in w×h (empty when nothing lands).
struct Span {
  int sx, sy, x, y, w, h;
};

// With src.x = -2 and width 10 drawn at x = 5, the first step gives sx 0, x 7, w 8. A clip
// starting at 10 then moves both corners by 3, giving sx 3, x 10, w 5, so each remaining pixel
// lands where the uncut copy would put it. Sizes may go negative on the way and are raised to 0
// only at the end.
Span Clipped(const SDL_Rect& src, const SDL_Surface* from, const SDL_Surface* to, int x, int y,
             const SDL_Rect& clip) {
  Span span{src.x, src.y, x, y, src.w, src.h};
  // The source rectangle within its surface first, as the blitter takes it.
  if (span.sx < 0) {
    span.x -= span.sx;
    span.w += span.sx;
    span.sx = 0;
  }
  if (span.sy < 0) {
    span.y -= span.sy;
    span.h += span.sy;
    span.sy = 0;
  }
  span.w = std::min(span.w, from->w - span.sx);
  span.h = std::min(span.h, from->h - span.sy);
  const int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
  const int x1 = std::min(clip.x + clip.w, to->w), y1 = std::min(clip.y + clip.h, to->h);
  if (span.x < x0) {
    span.sx += x0 - span.x;
    span.w -= x0 - span.x;
    span.x = x0;
  }
  if (span.y < y0) {
    span.sy += y0 - span.y;
    span.h -= y0 - span.y;
    span.y = y0;
  }
  span.w = std::min(span.w, x1 - span.x);
  span.h = std::min(span.h, y1 - span.y);
  if (span.w < 0) span.w = 0;
  if (span.h < 0) span.h = 0;
  return span;
}

const std::uint32_t* SourceRow(const SDL_Surface* from, const Span& s, int row) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from->pixels) +
                                                static_cast<std::size_t>(s.sy + row) *
                                                    from->pitch) +
         s.sx;
}

std::uint32_t* TargetRow(SDL_Surface* to, const Span& s, int row) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) +
                                          static_cast<std::size_t>(s.y + row) * to->pitch) +
         s.x;
}

// One pixel as the renderer's blitter mixes it: each colour channel
// (s·a >> 8) + (d·(255−a) >> 8), the alpha channel (a·255 >> 8) + (d·(255−a) >> 8).
std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const unsigned a = s >> 24;
  // Both ends return early because >> 8 divides by 256: at alpha 255 a channel of 255 would come
  // out as 254. In between, source 200 with alpha 128 over 100 gives 100 + 49 = 149, and over an
  // opaque target the alpha becomes 127 + 126 = 253.
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  const unsigned da = d >> 24;
  out |= (((a * 255) >> 8) + ((da * (255 - a)) >> 8)) << 24;
  return out;
}

}  // namespace

bool PixelBlend::CanBlit(const SDL_Surface* from, const SDL_Surface* to) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
  if (from == nullptr || to == nullptr || from->pixels == nullptr || to->pixels == nullptr) {
    return false;
  }
  if (from->format->format != to->format->format) return false;
  const SDL_PixelFormat* f = to->format;
  // The alpha has to sit in the top byte because BlendPixel reads it as s >> 24. Surfaces that
  // need locking are refused, as Copy and Blend never lock.
  return f->BytesPerPixel == 4 && f->Amask == 0xFF000000u && EightBitChannel(f->Rmask, f->Rshift) &&
         EightBitChannel(f->Gmask, f->Gshift) && EightBitChannel(f->Bmask, f->Bshift) &&
         !SDL_MUSTLOCK(from) && !SDL_MUSTLOCK(to);
}

void PixelBlend::Copy(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, int x, int y,
                      const SDL_Rect& clip) {
  const Span span = Clipped(src, from, to, x, y, clip);
  if (span.w <= 0 || span.h <= 0) return;
  for (int row = 0; row < span.h; ++row) {
    // memcpy needs separate memory, so the two rectangles must not overlap if both lie in one
    // surface.
    std::memcpy(TargetRow(to, span, row), SourceRow(from, span, row),
                static_cast<std::size_t>(span.w) * 4);
  }
}

void PixelBlend::Blend(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, int x, int y,
                       const SDL_Rect& clip) {
  const Span span = Clipped(src, from, to, x, y, clip);
  // An empty span can hold coordinates outside its surface, so no row pointer is made from it.
  if (span.w <= 0 || span.h <= 0) return;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  // The multiplier of the source's alpha lane is 255, its colour lanes' the alpha; the
  // target's lanes all take 255 − alpha.
  const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i keepColour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i ff = _mm_set1_epi16(0xFF);
  const auto half = [&](__m128i s, __m128i d, __m128i a) {
    const __m128i sm = _mm_or_si128(_mm_and_si128(a, keepColour), alphaLane);
    // For 0..255, a xor 0xFF equals 255 − a. The products reach at most 65025, so the low 16 bits
    // hold them whole, and the logical shifts read them as unsigned.
    const __m128i dm = _mm_xor_si128(a, ff);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sm), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, dm), 8));
  };
#endif
  for (int row = 0; row < span.h; ++row) {
    const std::uint32_t* sp = SourceRow(from, span, row);
    std::uint32_t* dp = TargetRow(to, span, row);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= span.w; i += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i));
      const __m128i a = _mm_srli_epi32(s, 24);
      const __m128i clear = _mm_cmpeq_epi32(a, zero);
      if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
      const __m128i opaque = _mm_cmpeq_epi32(a, full);
      if (_mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i), s);
        continue;
      }
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp + i));
      // The alpha of each pixel in each of its four 16-bit lanes.
      const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
      const __m128i lo =
          half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a2, a2));
      const __m128i hi =
          half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a2, a2));
      __m128i out = _mm_packus_epi16(lo, hi);
      // In a mixed group the formula has also run on the opaque and clear pixels, where the >> 8
      // rounding makes it fall short (a clear pixel over 100 would give 99). The masks put source
      // and target back there, as BlendPixel's early returns do.
      out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
      out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i), out);
    }
#endif
    for (; i < span.w; ++i) dp[i] = BlendPixel(sp[i], dp[i]);
  }
}

}  // namespace Platform
