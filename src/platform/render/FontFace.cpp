/*
 * Owns one open SDL_ttf font, reads its line metrics once and measures each glyph on first use.
 * Glyphs go into a flat table below 128 and a map above it.
 */
#include "platform/render/FontFace.h"

#include <SDL2/SDL_ttf.h>

namespace Platform {

FontFace::FontFace(TTF_Font* font, bool bold, int pixelSize)
    : font_(font),
      bold_(bold),
      pixelSize_(pixelSize),
      ascent_(static_cast<float>(TTF_FontAscent(font))),
      descent_(static_cast<float>(-TTF_FontDescent(font))),
      lineSkip_(static_cast<float>(TTF_FontLineSkip(font))),
      kerning_(TTF_GetFontKerning(font) != 0) {}

FontFace::~FontFace() { TTF_CloseFont(font_); }

FontFace::GlyphMetrics FontFace::Measure(std::uint32_t codepoint) const {
  GlyphMetrics m;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  m.provided = TTF_GlyphIsProvided32(font_, codepoint) != 0;
  // On failure the advance stays 0, so the glyph takes no width; the result is cached like any
  // other.
  if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    m.advance = static_cast<float>(advance);
  }
  return m;
}

const FontFace::GlyphMetrics& FontFace::Glyph(std::uint32_t codepoint) {
  if (codepoint < 128) {
    if (!asciiKnown_[codepoint]) {
      ascii_[codepoint] = Measure(codepoint);
      asciiKnown_[codepoint] = true;
    }
    return ascii_[codepoint];
  }
  // Map insertions don't move existing nodes, so references handed out earlier stay valid for the
  // life of the face.
  auto it = other_.find(codepoint);
  if (it == other_.end()) it = other_.emplace(codepoint, Measure(codepoint)).first;
  return it->second;
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right) const {
  if (!kerning_) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, left, right));
}

}  // namespace Platform
