#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

// The style a run of rich text is drawn with, as the tags around it set it.
struct RichTextStyle {
  // Size tags are clamped to these: at most 1000 % and 512 units (or 512 more or less).
  static constexpr float kMaxSizePercent = 1000.0f;
  static constexpr float kMaxSize = 512.0f;

  std::optional<Color> color;  // unset: the label's colour
  float sizeFactor = 1;        // <size=75%>: 0.75 of the label's size
  float sizeAbsolute = 0;      // <size=40>: 40 units; 0 when unset
  float sizeDelta = 0;         // <size=+4> / <size=-4>
  bool bold = false;
  int link = -1;  // index into RichTextDocument::links, -1 outside links

  // The font size of this run for a label whose own size is `baseSize`, from 0 to
  // kMaxSize.
  float FontSize(float baseSize) const;
  friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

struct RichTextSpan {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;         // UTF-8, for Text spans
  int spriteIndex = 0;      // for Sprite spans
  bool spriteTint = false;  // the sprite takes the run's colour
  RichTextStyle style;
};

// Rich text split into styled spans. The tags understood are the game's subset:
// <sprite=N> (optionally with "tint"), <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// </color>, <size=75%>, <size=N>, <size=+N>, </size>, <b>, </b>, <link=ID>, </link> and
// <noparse>...</noparse>. Anything else between angle brackets is shown as written.
struct RichTextDocument {
  std::vector<RichTextSpan> spans;
  std::vector<std::string> links;  // link ids in order of appearance

  static RichTextDocument Parse(std::string_view text);
  // The visible characters without tags and without inline sprites.
  std::string PlainText() const;
};

// Makes outside text (player names, messages from a server) safe to put into a rich-text
// label: every tag in it is shown as plain text.
std::string EscapeRichText(std::string_view text);

// The visible characters of rich text, tags removed.
std::string PlainTextOf(std::string_view richText);

}  // namespace Platform
