#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/render/RectF.h"

namespace Platform {

class RectTransform;

// Arranges the active children of its object in a column, a row or a grid, in sibling
// order, every layout pass: pooled list entries only need to be spawned under it.
// Column and row entries keep their own height (column) or width (row) from sizeDelta
// and are stretched across; grid cells all take cellSize.
class LayoutGroup : public Behaviour {
 public:
  enum class Direction { Vertical, Horizontal, Grid };

  Direction direction = Direction::Vertical;
  float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
  float spacing = 0;
  Vector2 cellSize{200.0f, 200.0f};
  int columns = 3;  // grid only
  // Sets the object's own height (vertical and grid) or width (horizontal) to what the
  // children take, for content that scrolls; the object then hangs from its top (left)
  // edge, placed by anchoredPosition.
  bool fitContent = false;

  // The height (vertical, grid) or width (horizontal) that the children take.
  float ContentExtent() const;

  // Layout pass: before the object's rectangle is computed.
  void Fit(RectTransform& own) const;
  // Layout pass: places the children in the object's rectangle.
  void Arrange(const RectF& rect) const;

 private:
  std::vector<RectTransform*> Children() const;
};

}  // namespace Platform
