#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/PixelBlend.h"

// The modal dim is blended by the canvas itself over an offscreen picture: it must
// come out as the software renderer's own blended fill, byte for byte.
namespace Platform {
namespace {

// 256 × 4 pixels whose every byte runs through all 256 values across a row, each
// byte of a pixel in another order, so that every channel meets every value.
SDL_Surface* Pattern(std::uint32_t format) {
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

std::vector<std::uint8_t> Bytes(const SDL_Surface* s) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels);
  return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
}

TEST(PixelBlendTest, FillsAsTheSoftwareRendererBlends) {
  const Color colors[] = {{0, 0, 0, 150},    {6, 10, 14, 190},   {255, 255, 255, 1},
                          {27, 37, 48, 128}, {200, 30, 90, 254}, {12, 240, 77, 255},
                          {255, 0, 128, 64}};
  for (std::uint32_t format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                               SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGBA8888}) {
    for (const Color& c : colors) {
      SDL_Surface* expected = Pattern(format);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer, nullptr);
      SDL_RenderFlush(renderer);
      SDL_Surface* actual = Pattern(format);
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

TEST(PixelBlendTest, LeavesFormatsItDoesNotKnowToTheRenderer) {
  for (std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
    std::memset(s->pixels, 0x5A, static_cast<std::size_t>(s->pitch) * s->h);
    const std::vector<std::uint8_t> before = Bytes(s);
    EXPECT_FALSE(PixelBlend::FillAll(s, Color{0, 0, 0, 128})) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(Bytes(s), before);
    if (s->format->BytesPerPixel != 4) {
      EXPECT_FALSE(PixelBlend::SetAll(s, Color{0, 0, 0, 128}));
      EXPECT_EQ(Bytes(s), before);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace Platform
