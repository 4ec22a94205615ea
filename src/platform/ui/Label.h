#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// Rich text in the object's rectangle (see RichTextDocument for the tags). Sizes are in
// reference units. Outside text must go through EscapeRichText before it is set here.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  float fontSize = 40;
  bool bold = false;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool autoSize = false;
  float autoSizeMin = 18;
  float autoSizeMax = 72;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // The visible characters, tags removed.
  std::string PlainText() const;

  // The link id under a point in window pixels, using the last drawn or laid-out text.
  std::optional<std::string> FindLinkAt(Vector2 windowPoint);

  void Draw(Canvas& canvas, const RectF& rect, float scale) override;
  // The text set into `rect` at `scale` (cached while nothing changes).
  const TextLayout& LayoutFor(const RectF& rect, float scale);

 private:
  struct CacheKey {
    std::string text;
    TextStyle style;
    float w = -1, h = -1;
    bool operator==(const CacheKey&) const = default;
  };
  std::string text_;
  CacheKey key_;
  TextLayout layout_;
  RectF lastRect_;
};

}  // namespace Platform
