#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/RectF.h"

namespace Platform {

class Canvas;
class RectTransform;

// Something a UI object draws in its rectangle. With raycastTarget set, it also catches
// the pointer: the topmost such graphic under a pointer decides which object gets it.
class Graphic : public Behaviour {
 public:
  Color color = Colors::White;
  bool raycastTarget = true;

  // A multiplier a selectable control puts on the colour to show its state (pressed,
  // disabled); white when none.
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color StateTint() const { return stateTint_; }
  Color DrawColor() const { return color.Modulated(stateTint_); }

  // Draws into `rect` (window pixels); `scale` is pixels per reference unit.
  virtual void Draw(Canvas& canvas, const RectF& rect, float scale) = 0;
  // Whether a point (window pixels) inside the rectangle hits this graphic.
  virtual bool Hits(const RectF& rect, float x, float y) const { return rect.Contains(x, y); }

  RectTransform* rectTransform() const;

 private:
  Color stateTint_ = Colors::White;
};

}  // namespace Platform
