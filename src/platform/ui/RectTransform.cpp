/*
 * Turns edge offsets into anchors, size and position, and those fields plus a parent rectangle
 * into the final one.
 */
#include "platform/ui/RectTransform.h"

namespace Platform {

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  SetEdges({0, 0}, {1, 1}, {left, top}, {-right, -bottom});
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin = anchor;
  anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::SetEdges(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 offsetMin,
                             Vector2 offsetMax) {
  anchorMin = anchorMinValue;
  anchorMax = anchorMaxValue;
  // With the pivot in the middle, the position is the mean of the two offsets: 10 and -30 give
  // size -40 and position -10, and in a parent 200 wide at full stretch Compute spans 10 to 170.
  pivot = {0.5f, 0.5f};
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = (offsetMin + offsetMax) * 0.5f;
}

RectF RectTransform::Compute(const RectF& parent) const {
  float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
  float ay0 = parent.y + anchorMin.y * parent.h, ay1 = parent.y + anchorMax.y * parent.h;
  float w = (ax1 - ax0) + sizeDelta.x;
  float h = (ay1 - ay0) + sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
  return RectF{px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace Platform
