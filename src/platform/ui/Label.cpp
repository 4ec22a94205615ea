#include "platform/ui/Label.h"

#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/RichText.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Label::SetText(std::string_view text) {
  source_.reset();
  stale_ = false;
  if (text_ != text) text_.assign(text);
}

void Label::SetTextSource(const std::shared_ptr<const TextSource>& source) {
  if (source_ != source) source_ = source;
  stale_ = source_ != nullptr;
}

void Label::WriteFromSource() const {
  stale_ = false;
  text_.clear();
  source_->Write(text_);
}

std::string Label::PlainText() const { return PlainTextOf(text()); }

TextStyle Label::PixelStyle(float scale) const {
  TextStyle pixels = style;
  pixels.fontSize = style.fontSize * scale;
  pixels.color = DrawColor();
  pixels.minFontSize = kMinimumFontPixels;
  if (style.autoSize) {
    pixels.autoSizeMin = style.autoSizeMin * scale;
    pixels.autoSizeMax = style.autoSizeMax * scale;
  } else {
    // Text that would run out of the rectangle is set smaller, down to the floor.
    pixels.autoSize = true;
    pixels.autoSizeMin = kMinimumFontPixels;
    pixels.autoSizeMax = pixels.fontSize;
  }
  return pixels;
}

float Label::FittedFontSize(const RectF& rect, float scale) {
  if (scale <= 0) return style.fontSize;
  TextStyle pixels = PixelStyle(scale);
  pixels.color = Colors::White;  // the size does not depend on it
  const std::string& current = text();
  if (fitKey_.text != current || !(fitKey_.style == pixels) || fitKey_.w != rect.w ||
      fitKey_.h != rect.h) {
    fitKey_ = CacheKey{current, pixels, rect.w, rect.h};
    fitSize_ = TextLayout::Build(current, pixels, rect.w, rect.h).FontSizeUsed() / scale;
  }
  return fitSize_;
}

const TextLayout& Label::LayoutFor(const RectF& rect, float scale) {
  TextStyle pixels = PixelStyle(scale);
  if (sharedFontSize_) {
    pixels.autoSize = false;
    pixels.fontSize = *sharedFontSize_ * scale;
  }
  lastRect_ = rect;
  const std::string& current = text();
  if (key_.text != current || !(key_.style == pixels) || key_.w != rect.w || key_.h != rect.h) {
    key_ = CacheKey{current, pixels, rect.w, rect.h};
    layout_ = TextLayout::Build(current, pixels, rect.w, rect.h);
  }
  return layout_;
}

void Label::Draw(Canvas& canvas, const RectF& rect, float scale) {
  if (text().empty() || DrawColor().a == 0) return;
  canvas.DrawText(LayoutFor(rect, scale), rect.x, rect.y);
}

std::optional<std::string> Label::FindLinkAt(Vector2 windowPoint) {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return std::nullopt;
  const RectF& rect = rt->ScreenRect();
  const TextLayout& layout = LayoutFor(rect, rt->ScreenScale().y);
  // The layout's origin is the rectangle's corner in whole pixels: with rect.x 99.6, a point at
  // 110 is looked up at 10.
  return layout.FindLinkAt(windowPoint.x - std::round(rect.x), windowPoint.y - std::round(rect.y));
}

}  // namespace Platform
