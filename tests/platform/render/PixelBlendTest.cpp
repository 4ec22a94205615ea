/*
 * Runs PixelBlend and SDL's software renderer on equal input and compares every byte of the
 * results. Pattern supplies the surfaces for whole fills and clears, and RendererCopy produces the
 * expected picture for blits. The blit tests cover the arithmetic for all source, alpha and
 * background values first, then the clipping with random rectangles. Functions that return a
 * surface hand it to the caller, who frees it after any renderer that draws into it.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "platform/render/PixelBlend.h"

// The modal dim is blended by the canvas itself over an offscreen picture: it must
// come out as the software renderer's own blended fill, byte for byte.
namespace Platform {
namespace {

// 256 × 4 pixels whose every byte runs through all 256 values across a row, each
// byte of a pixel in another order, so that every channel meets every value.
SDL_Surface* Pattern(std::uint32_t format) {
  // The factors 7 and 13 are odd, so multiplying by them modulo 256 still gives each value once
  // per row. Each row shifts the four sequences by one byte: pixel 2 is 2, 253, 14, 26 in row 0
  // and 253, 15, 31, 2 in row 1.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 4, 32, format);
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    for (int x = 0; x < 256; ++x) {
      const int v[4] = {x, 255 - x, (x * 7 + y) & 255, (x * 13 + 5 * y) & 255};
      for (int c = 0; c < 4; ++c) row[x * 4 + c] = static_cast<std::uint8_t>(v[(c + y) % 4]);
    }
  }
  return s;
}

// Takes whole rows including any padding, so results compare meaningfully only between surfaces of
// equal size and format.
std::vector<std::uint8_t> Bytes(const SDL_Surface* s) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels);
  return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
}

TEST(PixelBlendTest, FillsAsTheSoftwareRendererBlends) {
  // Alphas 1, 254 and 255 sit at the ends of the range, where rounding or a shortcut for opaque
  // colours would show.
  const Color colors[] = {{0, 0, 0, 150},    {6, 10, 14, 190},   {255, 255, 255, 1},
                          {27, 37, 48, 128}, {200, 30, 90, 254}, {12, 240, 77, 255},
                          {255, 0, 128, 64}};
  for (std::uint32_t format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                               SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGBA8888}) {
    for (const Color& c : colors) {
      SDL_Surface* expected = Pattern(format);
      // The renderer draws straight into `expected`, so both sides start from the same pattern.
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer, nullptr);
      SDL_RenderFlush(renderer);
      SDL_Surface* actual = Pattern(format);
      // False means the format was not handled and there would be nothing to compare, so the test
      // stops here.
      ASSERT_TRUE(PixelBlend::FillAll(actual, c)) << SDL_GetPixelFormatName(format);
      EXPECT_EQ(Bytes(actual), Bytes(expected))
          << SDL_GetPixelFormatName(format) << " colour " << int(c.r) << "," << int(c.g) << ","
          << int(c.b) << "," << int(c.a);
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(expected);
      SDL_FreeSurface(actual);
    }
  }
}

TEST(PixelBlendTest, ClearsAsTheSoftwareRendererClears) {
  for (std::uint32_t format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    // A clear replaces pixels and does not blend, so even the colour with alpha 0 must overwrite
    // the pattern.
    for (const Color& c : {Color{27, 37, 48, 255}, Color{1, 2, 3, 4}, Color{250, 0, 9, 0}}) {
      SDL_Surface* expected = Pattern(format);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer);
      SDL_RenderFlush(renderer);
      SDL_Surface* actual = Pattern(format);
      ASSERT_TRUE(PixelBlend::SetAll(actual, c));
      EXPECT_EQ(Bytes(actual), Bytes(expected)) << SDL_GetPixelFormatName(format);
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(expected);
      SDL_FreeSurface(actual);
    }
  }
}

// What the software renderer draws for a texture made of `from` copied (with `blend`)
// at (x, y) of a copy of `to`, inside `clip`.
SDL_Surface* RendererCopy(SDL_Surface* from, const SDL_Rect& src, const SDL_Surface* to, int x,
                          int y, const SDL_Rect& clip, SDL_BlendMode blend) {
  // The draw goes to a duplicate, so `to` stays unchanged. The cast is there only because SDL's
  // function takes a non-const pointer.
  SDL_Surface* target = SDL_DuplicateSurface(const_cast<SDL_Surface*>(to));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, from);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderSetClipRect(renderer, &clip);
  // The destination has the source's size, so nothing is stretched.
  const SDL_Rect dst{x, y, src.w, src.h};
  SDL_RenderCopy(renderer, texture, &src, &dst);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return target;
}

TEST(PixelBlendTest, BlendsEveryColourAlphaAndBackgroundAsTheRenderer) {
  // Source pixel (v, a) has alpha a and colours from v; the k-th background meets each
  // of them with other values, 256 of them in all.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  // The background is filled anew for each k, because Blend writes its result over it.
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  for (int a = 0; a < 256; ++a) {
    auto* row =
        static_cast<std::uint8_t*>(from->pixels) + static_cast<std::size_t>(a) * from->pitch;
    for (int v = 0; v < 256; ++v) {
      const std::uint8_t px[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                                  static_cast<std::uint8_t>(v * 7), static_cast<std::uint8_t>(a)};
      std::memcpy(row + v * 4, px, 4);
    }
  }
  const SDL_Rect all{0, 0, 256, 256};
  int wrong = 0;
  for (int k = 0; k < 256 && wrong == 0; ++k) {
    for (int a = 0; a < 256; ++a) {
      auto* row = static_cast<std::uint8_t*>(to->pixels) + static_cast<std::size_t>(a) * to->pitch;
      for (int v = 0; v < 256; ++v) {
        // The sums wrap at 256. For a fixed source pixel, each byte therefore takes all 256 values
        // as k runs from 0 to 255, which covers every pairing of colour, alpha and background in
        // each channel.
        const std::uint8_t px[4] = {
            static_cast<std::uint8_t>(v + k), static_cast<std::uint8_t>(v * 3 + k),
            static_cast<std::uint8_t>(255 - v + k), static_cast<std::uint8_t>(v + a + k)};
        std::memcpy(row + v * 4, px, 4);
      }
    }
    // Must come before Blend, which changes `to`.
    SDL_Surface* expected = RendererCopy(from, all, to, 0, 0, all, SDL_BLENDMODE_BLEND);
    PixelBlend::Blend(from, all, to, 0, 0, all);
    const std::vector<std::uint8_t> got = Bytes(to), want = Bytes(expected);
    // At most five bytes are reported, and the outer loop then ends, so one faulty formula does
    // not flood the log.
    for (std::size_t i = 0; i < got.size() && wrong < 5; ++i) {
      if (got[i] == want[i]) continue;
      ++wrong;
      // A row is 1024 bytes and its number is the alpha. Byte 131082 is thus alpha 128, pixel 2,
      // byte 2.
      ADD_FAILURE() << "background " << k << ", pixel " << (i % 1024) / 4 << " of alpha "
                    << i / 1024 << ", byte " << i % 4 << ": " << int(got[i]) << " for "
                    << int(want[i]);
    }
    SDL_FreeSurface(expected);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}

TEST(PixelBlendTest, ClipsAsTheRenderer) {
  // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  const auto noise = [&](int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int i = 0; i < s->pitch * h; ++i) p[i] = static_cast<std::uint8_t>(random());
    // Runs of clear and of opaque pixels, as sprites have.
    for (int i = 3; i < s->pitch * h; i += 4) {
      if (i % 37 < 12) p[i] = 0;
      if (i % 53 > 40) p[i] = 255;
    }
    return s;
  };
  SDL_Surface* from = noise(37, 23);
  SDL_Surface* to = noise(64, 48);
  std::uniform_int_distribution<int> place(-40, 70);
  std::uniform_int_distribution<int> size(0, 50);
  for (int i = 0; i < 400; ++i) {
    // Inside the source, as the canvas's rectangles are (the renderer stretches a
    // rectangle that reaches out of its texture).
    const int sx = std::abs(place(random)) % from->w, sy = std::abs(place(random)) % from->h;
    // The remainder keeps the rectangle inside the source: from sx 30 in a width of 37 it can be 0
    // to 7 wide. Empty rectangles are among the cases.
    const SDL_Rect src{sx, sy, size(random) % (from->w - sx + 1),
                       size(random) % (from->h - sy + 1)};
    // The added 1 keeps the clip from being empty, though it may lie wholly outside the target.
    const SDL_Rect clip{place(random), place(random), size(random) + 1, size(random) + 1};
    // From -40 to 70 the copy can hang over any edge of the 64 by 48 target or miss it altogether.
    const int x = place(random), y = place(random);
    for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
      SDL_Surface* expected = RendererCopy(from, src, to, x, y, clip, blend);
      // Both blend modes start from the same untouched `to`, so each result stands alone.
      SDL_Surface* actual = SDL_DuplicateSurface(to);
      if (blend == SDL_BLENDMODE_BLEND) {
        PixelBlend::Blend(from, src, actual, x, y, clip);
      } else {
        PixelBlend::Copy(from, src, actual, x, y, clip);
      }
      ASSERT_EQ(Bytes(actual), Bytes(expected))
          << "source " << src.x << "," << src.y << " " << src.w << "x" << src.h << " at " << x
          << "," << y << " clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h
          << (blend == SDL_BLENDMODE_NONE ? " copied" : " blended");
      SDL_FreeSurface(expected);
      SDL_FreeSurface(actual);
    }
  }
  // A blit needs matching formats: two RGBA32 surfaces pass, while ARGB8888 has its channels in
  // another order.
  EXPECT_TRUE(PixelBlend::CanBlit(from, to));
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(PixelBlend::CanBlit(from, other));
  SDL_FreeSurface(other);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}

TEST(PixelBlendTest, LeavesFormatsItDoesNotKnowToTheRenderer) {
  for (std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
    // A known fill makes any stray write visible, since refusing a format must leave the surface
    // as it was.
    std::memset(s->pixels, 0x5A, static_cast<std::size_t>(s->pitch) * s->h);
    const std::vector<std::uint8_t> before = Bytes(s);
    EXPECT_FALSE(PixelBlend::FillAll(s, Color{0, 0, 0, 128})) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(Bytes(s), before);
    // RGB888 has 4 bytes per pixel and SetAll does accept it, as the clearing test shows, so only
    // the 2-byte RGB565 is expected to be refused.
    if (s->format->BytesPerPixel != 4) {
      EXPECT_FALSE(PixelBlend::SetAll(s, Color{0, 0, 0, 128}));
      EXPECT_EQ(Bytes(s), before);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace Platform
