#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A sprite (or, with none set, a flat rectangle) in the object's rectangle.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  Sprite sprite;
  Type type = Type::Simple;
  // Simple: keep the sprite's aspect, centred in the rectangle.
  bool preserveAspect = false;
  // Sliced: the corners' size in reference units per sprite pixel.
  float sliceScale = 1.0f;
  // Share of the width drawn from the left (progress and health bars), 0..1.
  float fillAmount = 1.0f;

  void SetSprite(const Sprite& value) { sprite = value; }

  void Draw(Canvas& canvas, const RectF& rect, float scale) override;
};

}  // namespace Platform
