#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// Writes a label's text when the label's text is read or drawn (Label::SetTextSource).
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Appends the text to `out`.
  virtual void Write(std::string& out) const = 0;
};

// Rich text in the object's rectangle (see RichTextDocument for the tags). Outside text
// must go through EscapeRichText before it is set here.
//
// Text stays in its rectangle: set at its size, it wraps (with style.wrap) and, where
// it would still run out, is set smaller, down to autoSizeMin for an auto-sized label
// and on down to kMinimumFontPixels. No run of it is drawn smaller than that floor,
// at any window size.
class Label : public Graphic {
 public:
  static constexpr float kMinimumFontPixels = 10;

  Label() { raycastTarget = false; }

  // How the text is set, with sizes in reference units. The colour is the graphic's
  // (color, tinted by a control's state), not style.color.
  TextStyle style{.fontSize = 40, .vertical = VerticalAlignment::Middle, .autoSizeMin = 18};

  const std::string& text() const {
    if (stale_) WriteFromSource();
    return text_;
  }
  void SetText(std::string_view text);
  // The text becomes what `source` writes, written only when the text is next read
  // (text(), a layout, a draw): a label whose text changes every frame but is seldom
  // drawn makes it only when it is used. Call it again whenever what the source writes
  // may have changed; SetText drops the source.
  void SetTextSource(const std::shared_ptr<const TextSource>& source);
  // As SetTextSource with the source the label has.
  void TextSourceChanged() { stale_ = source_ != nullptr; }
  const TextSource* textSource() const { return source_.get(); }
  // The visible characters, tags removed.
  std::string PlainText() const;

  // The size the text is set at in `rect` at `scale`, in reference units, with
  // shrinking to fit but without a size shared by a TextSizeGroup.
  float FittedFontSize(const RectF& rect, float scale);
  // A size in reference units that replaces the label's own (TextSizeGroup sets it);
  // nullopt for the label's own.
  void SetSharedFontSize(std::optional<float> size) { sharedFontSize_ = size; }
  std::optional<float> sharedFontSize() const { return sharedFontSize_; }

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
  TextStyle PixelStyle(float scale) const;
  void WriteFromSource() const;

  mutable std::string text_;
  std::shared_ptr<const TextSource> source_;
  mutable bool stale_ = false;  // text_ is not yet what source_ writes
  std::optional<float> sharedFontSize_;
  CacheKey key_;
  TextLayout layout_;
  CacheKey fitKey_;
  float fitSize_ = 0;
  RectF lastRect_;
};

}  // namespace Platform
