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
    std::memcpy(&addWord, add, 4);
    const __m128i addv = _mm_set1_epi32(static_cast<int>(addWord));
    const __m128i invv = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    const auto div255 = [&](__m128i x) {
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

}  // namespace Platform
