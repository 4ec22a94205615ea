#include "platform/ui/Label.h"

#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/RichText.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Label::SetText(std::string_view text) {
  if (text_ != text) text_.assign(text);
}

std::string Label::PlainText() const { return PlainTextOf(text_); }

const TextLayout& Label::LayoutFor(const RectF& rect, float scale) {
  TextStyle style;
  style.fontSize = fontSize * scale;
  style.color = DrawColor();
  style.bold = bold;
  style.horizontal = horizontal;
  style.vertical = vertical;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.autoSize = autoSize;
  style.autoSizeMin = autoSizeMin * scale;
  style.autoSizeMax = autoSizeMax * scale;
  lastRect_ = rect;
  if (key_.text != text_ || !(key_.style == style) || key_.w != rect.w || key_.h != rect.h) {
    key_ = CacheKey{text_, style, rect.w, rect.h};
    layout_ = TextLayout::Build(text_, style, rect.w, rect.h);
  }
  return layout_;
}

void Label::Draw(Canvas& canvas, const RectF& rect, float scale) {
  if (text_.empty() || DrawColor().a == 0) return;
  canvas.DrawText(LayoutFor(rect, scale), rect.x, rect.y);
}

std::optional<std::string> Label::FindLinkAt(Vector2 windowPoint) {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return std::nullopt;
  const RectF& rect = rt->ScreenRect();
  const TextLayout& layout = LayoutFor(rect, rt->ScreenScale().y);
  return layout.FindLinkAt(windowPoint.x - std::round(rect.x), windowPoint.y - std::round(rect.y));
}

}  // namespace Platform
