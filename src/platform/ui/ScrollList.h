#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {

class RectTransform;

// Scrolls `content` (a child pinned to the top, normally with a fitting LayoutGroup)
// vertically inside the object's rectangle by dragging and with the wheel. The object
// needs a RectMask to clip what scrolls out of view (Widgets::MakeScrollList adds one).
// Content that shrank (entries returned to the pool) does not stay scrolled past its
// end: every layout pass brings it back (UIEventSystem::LayoutAll).
class ScrollList : public Behaviour, public PointerHandler {
 public:
  RectTransform* content = nullptr;
  // Reference units moved per wheel step.
  float wheelStep = 120.0f;

  // How far the content is scrolled down, in reference units (0 = top).
  float scrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  // The largest offset: the content's height beyond the view's.
  float MaxOffset() const;

  unsigned HandledPointerEvents() const override { return kDrag | kScroll; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

  // After a layout: brings a list scrolled past its content's end back to the end;
  // true when it moved, so that the layout is done again.
  static bool ClampAllToContent();

 private:
  float ViewHeight() const;
  float offset_ = 0;
  float dragStartOffset_ = 0;
};

}  // namespace Platform
