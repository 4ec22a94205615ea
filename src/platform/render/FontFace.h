#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Platform {

// One opened font at one pixel size, with its glyph metrics cached so that laying out
// the same text every frame costs only table look-ups.
class FontFace {
 public:
  struct GlyphMetrics {
    float advance = 0;
    bool provided = false;
  };

  FontFace(TTF_Font* font, bool bold, int pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  TTF_Font* Handle() const { return font_; }
  bool Bold() const { return bold_; }
  int PixelSize() const { return pixelSize_; }
  // Distance from the baseline up to the top of the tallest glyph (positive).
  float Ascent() const { return ascent_; }
  // Distance from the baseline down to the bottom of the lowest glyph (positive).
  float Descent() const { return descent_; }
  // Recommended distance between two baselines.
  float LineSkip() const { return lineSkip_; }

  const GlyphMetrics& Glyph(std::uint32_t codepoint);
  float Kerning(std::uint32_t left, std::uint32_t right) const;

 private:
  GlyphMetrics Measure(std::uint32_t codepoint) const;

  TTF_Font* font_;
  bool bold_;
  int pixelSize_;
  float ascent_;
  float descent_;
  float lineSkip_;
  bool kerning_;
  std::array<GlyphMetrics, 128> ascii_{};
  std::array<bool, 128> asciiKnown_{};
  std::unordered_map<std::uint32_t, GlyphMetrics> other_;
};

}  // namespace Platform
