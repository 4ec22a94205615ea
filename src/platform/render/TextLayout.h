#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/RectF.h"
#include "platform/render/RichText.h"

namespace Platform {

class FontFace;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a block of rich text is set. Sizes are in output pixels.
struct TextStyle {
  float fontSize = 32;
  Color color = Palette::Text;
  bool bold = false;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // When set, the largest size from autoSizeMax down to autoSizeMin that fits the box is used.
  bool autoSize = false;
  float autoSizeMin = 12;
  float autoSizeMax = 72;
  // No run is set smaller than this, whatever its size tag or the auto-sizing says.
  float minFontSize = 0;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Rich text set into a box: where every glyph and inline sprite goes, relative to the
// box's top-left corner, plus the areas of the links.
class TextLayout {
 public:
  struct Glyph {
    std::uint32_t codepoint = 0;
    FontFace* face = nullptr;
    float x = 0;  // left of the glyph's cell
    float y = 0;  // top of the glyph's cell (the face's ascent above the baseline)
    Color color;
  };
  struct InlineSprite {
    int index = 0;
    RectF rect;
    Color tint = Colors::White;
  };
  struct Link {
    std::string id;
    std::vector<RectF> rects;  // one per line the link spans
  };

  static TextLayout Build(const RichTextDocument& doc, const TextStyle& style, float boxWidth,
                          float boxHeight);
  static TextLayout Build(std::string_view richText, const TextStyle& style, float boxWidth,
                          float boxHeight);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<InlineSprite>& Sprites() const { return sprites_; }
  const std::vector<Link>& Links() const { return links_; }
  // The id of the link under a point given relative to the box, if any.
  std::optional<std::string> FindLinkAt(float x, float y) const;
  // The extent of the set text, relative to the box.
  const RectF& Bounds() const { return bounds_; }
  int LineCount() const { return lineCount_; }
  float FontSizeUsed() const { return fontSizeUsed_; }

 private:
  void Set(const RichTextDocument& doc, const TextStyle& style, float fontSize, float boxWidth,
           float boxHeight);

  std::vector<Glyph> glyphs_;
  std::vector<InlineSprite> sprites_;
  std::vector<Link> links_;
  RectF bounds_;
  int lineCount_ = 0;
  float fontSizeUsed_ = 0;
};

// Decodes one UTF-8 code point at `pos` and advances `pos`; malformed bytes give U+FFFD.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace Platform
