#pragma once

#include "platform/render/Color.h"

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
};

}  // namespace Platform
