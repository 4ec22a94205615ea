#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Draws a sprite in the world at its object's position (the sprite's centre), `size`
// world units large times the object's scale, beneath the UI. Lower sortingOrder draws
// first; within one order, larger z (farther) first, then lower on the screen last, so
// figures further down overlap those above them.
class SpriteRenderer : public Behaviour {
 public:
  Sprite sprite;
  Color color = Colors::White;
  Vector2 size{1.0f, 1.0f};
  bool flipX = false;
  int sortingOrder = 0;
  // Drawn in nine parts with corners scaled to the drawn height (bars, frames).
  bool sliced = false;
  // Share of the width drawn from the left (health bars), 0..1.
  float fillAmount = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

  // Every active sprite renderer in drawing order (for the world drawer and tests).
  static std::vector<SpriteRenderer*> InDrawingOrder();
};

}  // namespace Platform
