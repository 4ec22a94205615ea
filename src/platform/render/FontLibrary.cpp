/*
 * Starts SDL_ttf on first use and hands out one shared face per weight and pixel size, opening
 * each font file once and keeping it.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
  }
}

FontLibrary::~FontLibrary() {
  faces_.clear();
  // TTF_Quit is left to process exit: other owners may still hold SDL_ttf state.
}

FontFace& FontLibrary::Face(bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Built from the clamped size, so out-of-range requests share a face. The low bit is the weight:
  // 12 bold gives 25, 12 regular 24.
  int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return *it->second;
  const char* path = bold ? kBoldPath : kRegularPath;
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (font == nullptr) {
    throw std::runtime_error(std::string("Cannot open the font ") + path +
                             " (install the package "
                             "fonts-dejavu-core): " +
                             TTF_GetError());
  }
  // Hinting can alter advances, so it is set before the face measures any glyph.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  auto face = std::make_unique<FontFace>(font, bold, pixelSize);
  FontFace& ref = *face;
  faces_.emplace(key, std::move(face));
  return ref;
}

}  // namespace Platform
