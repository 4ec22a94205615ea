#pragma once

#include "platform/render/Color.h"

struct SDL_Rect;
struct SDL_Surface;

namespace Platform {

// Blending done on a surface's pixels directly, with the arithmetic of SDL's software
// renderer, so that the picture is byte for byte the one the renderer would draw.
class PixelBlend {
 public:
  // `color` blended over every pixel of `surface`, as SDL's blended fill of the whole
  // surface does it: colour channels c' = c·(255−a)/255 + rgb·a/255 and alpha
  // a' = a_dst·(255−a)/255 + a, each division truncated. Works on 32-bit surfaces with
  // an 8-bit alpha and 8-bit channels; false (and nothing drawn) for other formats.
  static bool FillAll(SDL_Surface* surface, Color color);
  // Every pixel of a 32-bit `surface` set to `color` (a renderer's clear); false for
  // a null surface or another depth. The renderer's own fill writes past the CPU's
  // caches, so that the frame drawn over it next reads it back from memory; this one
  // leaves it in them.
  static bool SetAll(SDL_Surface* surface, Color color);

  // Whether Blend and Copy take pixels of `from` to `to`: both of one 32-bit format
  // with an 8-bit alpha in the top byte of a pixel (on a little-endian machine).
  static bool CanBlit(const SDL_Surface* from, const SDL_Surface* to);
  // The `src` rectangle of `from` drawn with its top-left corner at (x, y) of `to`,
  // inside `clip` of `to` (whole pixels), as the software renderer draws a copy of a
  // texture of the same size: Blend with the texture's blending (alpha 0 leaves the
  // pixel, 255 replaces it, the rest mixes as the renderer's blitter rounds), Copy
  // with none.
  static void Blend(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, int x, int y,
                    const SDL_Rect& clip);
  static void Copy(const SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, int x, int y,
                   const SDL_Rect& clip);
};

}  // namespace Platform
