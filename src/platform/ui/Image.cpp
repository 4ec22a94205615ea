/*
 * Draws a sprite, or a plain rectangle without one, clipped to its fill amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/Canvas.h"

namespace Platform {

void Image::Draw(Canvas& canvas, const RectF& rect, float scale) {
  Color c = DrawColor();
  if (c.a == 0) return;
  float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  RectF r = rect;
  if (fill < 1) {
    // Filled bars clip the drawing rather than squeeze the sprite.
    r.w *= fill;
    canvas.PushClip(r);
    // Only the clip is narrowed: at fill 0.25 a 200-wide image shows its left 50 pixels.
    r = rect;
  }
  if (!sprite.Valid()) {
    canvas.FillRect(r, c);
  } else if (type == Type::Sliced && sprite.border > 0) {
    canvas.DrawSpriteSliced(sprite, r, c, scale * sliceScale);
  } else if (preserveAspect) {
    // The smaller ratio fits both sides: 100x50 in 200x200 gives k = 2, so 200x100, centred 50
    // down.
    float k = std::min(r.w / static_cast<float>(sprite.w), r.h / static_cast<float>(sprite.h));
    float w = sprite.w * k, h = sprite.h * k;
    canvas.DrawSprite(sprite, RectF{r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h}, c);
  } else {
    canvas.DrawSprite(sprite, r, c);
  }
  if (fill < 1) canvas.PopClip();
}

}  // namespace Platform
