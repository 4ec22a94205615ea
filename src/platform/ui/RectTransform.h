#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/render/RectF.h"

namespace Platform {

// The rectangle of a UI object, placed relative to its parent's rectangle the way a
// canvas layout does it, in the 1080×1920 reference frame with y growing downwards:
// - anchorMin/anchorMax pick a region of the parent (0,0 its top-left, 1,1 its
//   bottom-right); equal anchors pin a point, different ones stretch;
// - sizeDelta is the size added to the anchored region (the plain size for pinned anchors);
// - pivot is the point of this rectangle (0..1) placed at the anchors plus anchoredPosition.
// The object's Transform::localScale scales the rectangle (and its children) about the
// pivot, so scale tweens work on widgets.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  // Fills the parent with the given margins (left, top, right, bottom).
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Pins the rectangle's pivot to an anchor point of the parent, at `position` from it.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);
  // Spans the anchors horizontally and vertically with edge offsets (Unity's offsetMin
  // and offsetMax, y down: offsetMin is the top-left inset, offsetMax the bottom-right).
  void SetEdges(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 offsetMin,
                Vector2 offsetMax);

  // This rectangle laid out in a parent rectangle (same coordinates as the parent's).
  RectF Compute(const RectF& parent) const;

  // From the last layout pass: the rectangle in window pixels, and reference units to
  // pixels along each axis (window scale times the local scales on the way).
  const RectF& ScreenRect() const { return screenRect_; }
  Vector2 ScreenScale() const { return screenScale_; }

 private:
  friend class UIRoot;
  RectF screenRect_;
  Vector2 screenScale_{1.0f, 1.0f};
};

}  // namespace Platform
