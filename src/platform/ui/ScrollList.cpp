/*
 * Scrolls by setting the content's anchoredPosition.y to the negative offset, in reference units.
 * Dragging, the wheel and the clamp after a layout go through SetScrollOffset, whose limit comes
 * from the rectangles of the last layout pass, so it is only as fresh as that pass. Enabled lists
 * register in shared UI state, where ClampAllToContent finds them.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiState.h"

namespace Platform {

float ScrollList::ViewHeight() const {
  RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr || rt->ScreenScale().y <= 0) return 0;
  return rt->ScreenRect().h / rt->ScreenScale().y;
}

float ScrollList::MaxOffset() const {
  if (content == nullptr || content->ScreenScale().y <= 0) return 0;
  float contentHeight = content->ScreenRect().h / content->ScreenScale().y;
  // Content 1500 high in a view of 600 gives 900; content shorter than the view gives 0.
  return std::max(0.0f, contentHeight - ViewHeight());
}

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  if (content != nullptr) content->anchoredPosition.y = -offset_;
}

void ScrollList::OnBeginDrag(const PointerEventData&) { dragStartOffset_ = offset_; }

void ScrollList::OnDrag(const PointerEventData& data) {
  RectTransform* rt = GetComponent<RectTransform>();
  float scale = rt != nullptr && rt->ScreenScale().y > 0 ? rt->ScreenScale().y : 1.0f;
  // Travel is measured from the press and turned from pixels into reference units: at scale 0.5,
  // dragging 30 pixels up from offset 100 gives 160.
  SetScrollOffset(dragStartOffset_ - (data.position.y - data.pressPosition.y) / scale);
}

void ScrollList::OnScroll(const PointerEventData& data) {
  SetScrollOffset(offset_ - data.scrollDelta.y * wheelStep);
}

namespace {

std::vector<ObjectRef<ScrollList>>& Enabled() { return uiState.scrollLists; }

}  // namespace

void ScrollList::OnEnable() { Enabled().emplace_back(this); }

void ScrollList::OnDisable() {
  std::erase_if(Enabled(),
                [this](const ObjectRef<ScrollList>& l) { return !l || l.get() == this; });
}

bool ScrollList::ClampAllToContent() {
  bool moved = false;
  for (const ObjectRef<ScrollList>& ref : Enabled()) {
    ScrollList* list = ref.get();
    if (list == nullptr || !list->isActiveAndEnabled() || list->offset_ <= list->MaxOffset()) {
      continue;
    }
    list->SetScrollOffset(list->offset_);
    moved = true;
  }
  return moved;
}

}  // namespace Platform
