/*
 * Turns rich text into positioned glyphs, inline sprites and link areas. Set flattens the styled
 * spans into one list of items, cuts it into lines held as index ranges, measures each line and
 * then places its items by alignment and baseline. Build runs Set once for a fixed size, or on
 * trial layouts while it searches for the largest size that fits. Breaking, measuring and placing
 * add up advances and kerning in the same way and must stay in step, or lines would overflow or
 * miss their alignment.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"

namespace Platform {

// Needs pos < text.size() and moves pos forward on every call, so a decoding loop ends. The lead
// byte tells how many continuation bytes follow, each adding six bits: E2 82 AC builds 0x2, 0x82,
// then 0x20AC.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char c = byte(pos);
  if (c < 0x80) {
    ++pos;
    return c;
  }
  int extra = 0;
  std::uint32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + extra >= text.size()) {
    pos = text.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(pos + k);
    if ((cc & 0xC0) != 0x80) {
      // The byte that broke the sequence is not consumed but decoded next by itself: C3 41 gives
      // U+FFFD, then the letter A.
      pos += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

namespace {

// One thing placed on a line: a character or an inline sprite, or a hard line break.
struct Item {
  enum class Kind { Glyph, Sprite, Break };
  Kind kind = Kind::Glyph;
  std::uint32_t codepoint = 0;
  FontFace* face = nullptr;
  Color color;
  int link = -1;
  int sprite = 0;
  float advance = 0;
  float ascent = 0;
  float descent = 0;
  float lineSkip = 0;
  float spriteSide = 0;
  bool space = false;
};

bool IsSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
// These are dropped before layout, so CR LF makes one line break and a zero-width space offers no
// place to wrap.
bool IsZeroWidth(std::uint32_t cp) { return cp == 0x200B || cp == 0xFEFF || cp == '\r'; }

int PixelSize(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), FontLibrary::kMinPixelSize,
                    FontLibrary::kMaxPixelSize);
}

std::vector<Item> MakeItems(const RichTextDocument& doc, const TextStyle& style, float fontSize) {
  FontLibrary& fonts = FontLibrary::Instance();
  std::vector<Item> items;
  for (const auto& span : doc.spans) {
    float size = std::max(span.style.FontSize(fontSize), style.minFontSize);
    FontFace& face = fonts.Face(style.bold || span.style.bold, PixelSize(size));
    Color color = span.style.color.value_or(style.color);
    // A tag's colour still fades with the label: alpha 128 under a label alpha of 128 gives 64.
    // Without a tag the label's alpha is already in the colour.
    if (span.style.color)
      color.a = static_cast<std::uint8_t>((color.a * style.color.a + 127) / 255);
    if (span.kind == RichTextSpan::Kind::Sprite) {
      Item it;
      it.kind = Item::Kind::Sprite;
      it.sprite = span.spriteIndex;
      it.color = span.spriteTint ? color : Colors::White.Faded(style.color.a / 255.0f);
      it.link = span.style.link;
      // An inline icon is as tall as the capitals of its run and sits a little below the baseline.
      it.spriteSide = std::round(face.Ascent() * 1.2f);
      // With a face ascent of 20 and descent of 6 the side is 24, of which 3 lie below the
      // baseline and 21 above.
      it.descent = std::round(face.Descent() * 0.55f);
      it.ascent = it.spriteSide - it.descent;
      it.lineSkip = face.LineSkip();
      it.advance = it.spriteSide + std::round(face.PixelSize() * 0.06f);
      items.push_back(it);
      continue;
    }
    std::string_view text = span.text;
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::uint32_t cp = DecodeUtf8(text, pos);
      if (IsZeroWidth(cp)) continue;
      Item it;
      it.link = span.style.link;
      if (cp == '\n') {
        it.kind = Item::Kind::Break;
        it.ascent = face.Ascent();
        it.descent = face.Descent();
        it.lineSkip = face.LineSkip();
        items.push_back(it);
        continue;
      }
      if (cp == '\t') cp = ' ';
      it.codepoint = cp;
      it.face = &face;
      it.color = color;
      it.advance = face.Glyph(cp).advance;
      it.ascent = face.Ascent();
      it.descent = face.Descent();
      it.lineSkip = face.LineSkip();
      it.space = IsSpace(cp);
      items.push_back(it);
    }
  }
  return items;
}

// Only neighbouring glyphs of the same face are kerned; at the start of a line prev is null and
// the result is 0.
float KerningBetween(const Item* prev, const Item& it) {
  if (prev == nullptr || prev->kind != Item::Kind::Glyph || it.kind != Item::Kind::Glyph ||
      prev->face != it.face) {
    return 0;
  }
  return it.face->Kerning(prev->codepoint, it.codepoint);
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last item drawn on this line
};

// Fills each line as far as it goes. The spaces or the break between two lines belong to neither
// range, and `first` makes empty text yield one empty line.
std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, float width) {
  std::vector<Line> lines;
  std::size_t i = 0;
  bool first = true;
  while (i < items.size() || first) {
    first = false;
    Line line{i, i};
    float x = 0;
    const Item* prev = nullptr;
    std::size_t breakEnd = 0, breakNext = 0;  // last place where the line may be broken
    bool canBreak = false, softBreak = false;
    std::size_t j = i;
    for (; j < items.size(); ++j) {
      const Item& it = items[j];
      if (it.kind == Item::Kind::Break) break;
      float adv = it.advance + KerningBetween(prev, it);
      // Spaces may hang past the width. The test j > i keeps at least one item on each line, so an
      // item wider than the box cannot stall the loop.
      if (wrap && !it.space && j > i && x + adv > width) {
        softBreak = true;
        break;
      }
      // breakEnd is the first space after a word, breakNext the item after the last space seen.
      // With items 10 wide, "ab cd" in a width of 45 stops at the d: the line ends at index 2 and
      // the next starts at 3.
      if (it.space && j > i && !items[j - 1].space) {
        canBreak = true;
        breakEnd = j;
      }
      if (it.space) breakNext = j + 1;
      x += adv;
      prev = &it;
    }
    if (j >= items.size()) {
      line.end = items.size();
      lines.push_back(line);
      break;
    }
    if (!softBreak) {  // hard break at items[j]
      line.end = j;
      lines.push_back(line);
      i = j + 1;
      // Text that ends in a hard break gets one more, empty line.
      if (i == items.size()) lines.push_back(Line{i, i});
      continue;
    }
    if (canBreak && breakNext > i && breakNext <= j) {
      line.end = breakEnd;
      i = breakNext;
    } else {
      // With no usable space the word itself is split before the item that did not fit.
      line.end = j;
      i = j;
    }
    lines.push_back(line);
    while (i < items.size() && items[i].space) ++i;  // a wrapped line starts at its next word
    if (i == items.size()) break;
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view richText, const TextStyle& style, float boxWidth,
                             float boxHeight) {
  return Build(RichTextDocument::Parse(richText), style, boxWidth, boxHeight);
}

TextLayout TextLayout::Build(const RichTextDocument& doc, const TextStyle& style, float boxWidth,
                             float boxHeight) {
  TextLayout layout;
  if (!style.autoSize) {
    layout.Set(doc, style, style.fontSize, boxWidth, boxHeight);
    return layout;
  }
  // Largest whole pixel size that fits, found by bisection (fit shrinks with size):
  // from autoSizeMax down to autoSizeMin, and on down to minFontSize (when set) if
  // even autoSizeMin does not fit.
  const int floorSize = PixelSize(style.minFontSize);
  int lo = std::max(floorSize, PixelSize(std::min(style.autoSizeMin, style.autoSizeMax)));
  int hi = std::max(lo, PixelSize(style.autoSizeMax));
  // Up to half a pixel of overflow still counts as fitting. When wrapping, a long word is split,
  // so it costs height rather than width.
  auto fits = [&](const TextLayout& l) {
    return l.bounds_.w <= boxWidth + 0.5f && l.bounds_.h <= boxHeight + 0.5f;
  };
  layout.Set(doc, style, static_cast<float>(hi), boxWidth, boxHeight);
  if (fits(layout)) return layout;
  // Returns -1 when no size tried fits or the range is empty. For 12 to 71 the first trial is 41;
  // the search goes on in 42 to 71 if it fits, otherwise in 12 to 40.
  auto largestFitting = [&](int a, int b) {
    int best = -1;
    while (a <= b) {
      int mid = (a + b) / 2;
      TextLayout trial;
      trial.Set(doc, style, static_cast<float>(mid), boxWidth, boxHeight);
      if (fits(trial)) {
        best = mid;
        a = mid + 1;
      } else {
        b = mid - 1;
      }
    }
    return best;
  };
  int best = largestFitting(lo, hi - 1);
  if (best < 0 && style.minFontSize > 0) best = largestFitting(floorSize, lo - 1);
  if (best < 0) best = style.minFontSize > 0 ? floorSize : lo;
  // Set appends to the glyph and sprite lists, and this layout still holds the trial made at hi.
  layout = TextLayout();
  layout.Set(doc, style, static_cast<float>(best), boxWidth, boxHeight);
  return layout;
}

void TextLayout::Set(const RichTextDocument& doc, const TextStyle& style, float fontSize,
                     float boxWidth, float boxHeight) {
  fontSize = std::max(fontSize, style.minFontSize);
  fontSizeUsed_ = fontSize;
  std::vector<Item> items = MakeItems(doc, style, fontSize);
  std::vector<Line> lines = BreakLines(items, style.wrap, boxWidth);
  FontFace& baseFace = FontLibrary::Instance().Face(style.bold, PixelSize(fontSize));

  struct PlacedLine {
    float width = 0, ascent = 0, descent = 0, height = 0;
  };
  std::vector<PlacedLine> placed(lines.size());
  float totalHeight = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    PlacedLine& pl = placed[l];
    float x = 0, lineSkip = 0;
    const Item* prev = nullptr;
    for (std::size_t k = lines[l].begin; k < lines[l].end; ++k) {
      const Item& it = items[k];
      x += it.advance + KerningBetween(prev, it);
      prev = &it;
      // The width ends at the last item that is not a space, so trailing spaces do not shift
      // centred or right-aligned text.
      if (!it.space) pl.width = x;
      pl.ascent = std::max(pl.ascent, it.ascent);
      pl.descent = std::max(pl.descent, it.descent);
      lineSkip = std::max(lineSkip, it.lineSkip);
    }
    // An empty line has no items to take its height from: it uses the break that ends it, or the
    // label's own face when no break follows.
    if (lines[l].begin == lines[l].end) {
      pl.ascent = baseFace.Ascent();
      pl.descent = baseFace.Descent();
      lineSkip = baseFace.LineSkip();
      std::size_t at = lines[l].end;
      if (at < items.size() && items[at].kind == Item::Kind::Break) {
        pl.ascent = items[at].ascent;
        pl.descent = items[at].descent;
        lineSkip = items[at].lineSkip;
      }
    }
    // The baseline is measured from the line's top, so extra spacing falls below the text: a
    // height of 38 at spacing 1.5 becomes 57.
    pl.height = std::max(lineSkip, pl.ascent + pl.descent) * style.lineSpacing;
    totalHeight += pl.height;
  }
  lineCount_ = static_cast<int>(lines.size());

  float top = 0;
  switch (style.vertical) {
    case VerticalAlignment::Top:
      top = 0;
      break;
    case VerticalAlignment::Middle:
      // Negative when the text is taller than the box: 130 in a box of 100 starts at -15 and
      // overflows equally at both ends.
      top = std::round((boxHeight - totalHeight) * 0.5f);
      break;
    case VerticalAlignment::Bottom:
      top = boxHeight - totalHeight;
      break;
  }
  // One entry per document link, in the same order, so that a run's link index can be used
  // directly on links_.
  links_.clear();
  for (const auto& id : doc.links) links_.push_back(Link{id, {}});

  float maxWidth = 0;
  float y = top;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const PlacedLine& pl = placed[l];
    maxWidth = std::max(maxWidth, pl.width);
    float x = 0;
    switch (style.horizontal) {
      case HorizontalAlignment::Left:
        x = 0;
        break;
      case HorizontalAlignment::Center:
        x = std::round((boxWidth - pl.width) * 0.5f);
        break;
      case HorizontalAlignment::Right:
        x = boxWidth - pl.width;
        break;
    }
    // Only the baseline is rounded; y keeps its fraction, so rounding does not add up from line to
    // line.
    float baseline = std::round(y + pl.ascent);
    const Item* prev = nullptr;
    int openLink = -1;
    RectF linkRect;
    auto closeLink = [&]() {
      if (openLink >= 0 && !linkRect.Empty()) links_[openLink].rects.push_back(linkRect);
      openLink = -1;
      linkRect = RectF{};
    };
    for (std::size_t k = lines[l].begin; k < lines[l].end; ++k) {
      const Item& it = items[k];
      x += KerningBetween(prev, it);
      prev = &it;
      RectF cell;
      if (it.kind == Item::Kind::Sprite) {
        cell = RectF{x, baseline - it.ascent, it.spriteSide, it.spriteSide};
        sprites_.push_back(InlineSprite{it.sprite, cell, it.color});
      } else {
        cell = RectF{x, baseline - it.ascent, it.advance, it.ascent + it.descent};
        if (!it.space)
          glyphs_.push_back(Glyph{it.codepoint, it.face, x, baseline - it.ascent, it.color});
      }
      // Runs after each change of link, and once more at the end of the line, so an area never
      // joins two links or two lines.
      if (it.link != openLink) closeLink();
      if (it.link >= 0) {
        openLink = it.link;
        // The area takes the height of the whole line, so runs of different sizes within a link
        // form one even strip.
        RectF r{cell.x, baseline - pl.ascent, it.advance, pl.ascent + pl.descent};
        linkRect = linkRect.Empty() ? r : linkRect.Union(r);
      }
      x += it.advance;
    }
    closeLink();
    y += pl.height;
  }
  float left = 0;
  switch (style.horizontal) {
    case HorizontalAlignment::Left:
      left = 0;
      break;
    case HorizontalAlignment::Center:
      left = std::round((boxWidth - maxWidth) * 0.5f);
      break;
    case HorizontalAlignment::Right:
      left = boxWidth - maxWidth;
      break;
  }
  // The left edge is that of the widest line, and the height includes the line spacing; autosizing
  // compares this extent with the box.
  bounds_ = RectF{left, top, maxWidth, totalHeight};
}

std::optional<std::string> TextLayout::FindLinkAt(float x, float y) const {
  for (const auto& link : links_) {
    for (const auto& r : link.rects) {
      if (r.Contains(x, y)) return link.id;
    }
  }
  return std::nullopt;
}

}  // namespace Platform
