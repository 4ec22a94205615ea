#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// A child that fits its own children (a grid inside a column) takes its size from them
// now: read from the last pass, a change would move its siblings one pass late.
void FitChild(RectTransform* child) {
  auto* group = child->GetComponent<LayoutGroup>();
  if (group != nullptr && group->enabled() && group->fitContent) group->Fit(*child);
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  GameObject* o = gameObject();
  for (std::size_t i = 0; i < o->childCount(); ++i) {
    GameObject* c = o->child(i);
    if (!c->activeSelf() || c->isDestroying()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::ContentExtent() const {
  std::vector<RectTransform*> children = Children();
  float n = static_cast<float>(children.size());
  float gaps = children.empty() ? 0 : spacing * (n - 1);
  switch (direction) {
    case Direction::Vertical: {
      float sum = 0;
      for (auto* c : children) {
        FitChild(c);
        sum += c->sizeDelta.y;
      }
      return paddingTop + sum + gaps + paddingBottom;
    }
    case Direction::Horizontal: {
      float sum = 0;
      for (auto* c : children) {
        FitChild(c);
        sum += c->sizeDelta.x;
      }
      return paddingLeft + sum + gaps + paddingRight;
    }
    case Direction::Grid: {
      int cols = std::max(1, columns);
      int rows = static_cast<int>((children.size() + cols - 1) / cols);
      return paddingTop + rows * cellSize.y + std::max(0, rows - 1) * spacing + paddingBottom;
    }
  }
  return 0;
}

void LayoutGroup::Fit(RectTransform& own) const {
  if (!fitContent) return;
  // Content that fits its children hangs from its top (or left) edge: the pivot is
  // that edge, so anchoredPosition places it and the rest grows downwards (rightwards).
  if (direction == Direction::Horizontal) {
    own.anchorMax.x = own.anchorMin.x;
    own.pivot.x = 0;
    own.sizeDelta.x = ContentExtent();
  } else {
    own.anchorMax.y = own.anchorMin.y;
    own.pivot.y = 0;
    own.sizeDelta.y = ContentExtent();
  }
}

void LayoutGroup::Arrange(const RectF& rect) const {
  std::vector<RectTransform*> children = Children();
  float innerW = rect.w - paddingLeft - paddingRight;
  float innerH = rect.h - paddingTop - paddingBottom;
  float at = 0;
  int index = 0;
  for (RectTransform* c : children) {
    c->anchorMin = {0, 0};
    c->anchorMax = {0, 0};
    c->pivot = {0, 0};
    switch (direction) {
      case Direction::Vertical:
        FitChild(c);
        c->anchoredPosition = {paddingLeft, paddingTop + at};
        c->sizeDelta.x = innerW;
        at += c->sizeDelta.y + spacing;
        break;
      case Direction::Horizontal:
        FitChild(c);
        c->anchoredPosition = {paddingLeft + at, paddingTop};
        c->sizeDelta.y = innerH;
        at += c->sizeDelta.x + spacing;
        break;
      case Direction::Grid: {
        int cols = std::max(1, columns);
        int col = index % cols, row = index / cols;
        // The grid is centred across the available width.
        float used = cols * cellSize.x + (cols - 1) * spacing;
        float left = paddingLeft + std::max(0.0f, (innerW - used) * 0.5f);
        c->anchoredPosition = {left + col * (cellSize.x + spacing),
                               paddingTop + row * (cellSize.y + spacing)};
        c->sizeDelta = cellSize;
        break;
      }
    }
    ++index;
  }
}

}  // namespace Platform
