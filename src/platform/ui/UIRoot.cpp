/*
 * Flattens the object tree into a list of nodes holding window rectangles, clips and scales, then
 * draws and hit-tests from that list. Layout must run before Draw, Raycast and LaidOutTopModal,
 * which see only the objects it recorded. Parents come before their children and earlier siblings
 * before later ones, so walking forwards paints back to front and walking backwards meets the
 * topmost object first. TopModal instead walks the live tree and needs no layout.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextSizeGroup.h"
#include "platform/ui/UIEventSystem.h"

namespace Platform {

void UIRoot::OnEnable() { UIEventSystem::AddRoot(this); }
void UIRoot::OnDisable() { UIEventSystem::RemoveRoot(this); }

std::vector<UIRoot*> UIRoot::ActiveRoots() { return UIEventSystem::Roots(); }

void UIRoot::Layout(int windowWidth, int windowHeight) {
  // The smaller ratio fits the whole frame into the window and the rest is split evenly: a
  // 2160×1920 window gives ratios 2 and 1, so scale 1 and a left margin of 540.
  scale_ = std::min(static_cast<float>(windowWidth) / kReferenceWidth,
                    static_cast<float>(windowHeight) / kReferenceHeight);
  float ox = (static_cast<float>(windowWidth) - kReferenceWidth * scale_) * 0.5f;
  float oy = (static_cast<float>(windowHeight) - kReferenceHeight * scale_) * 0.5f;
  frame_ = RectF{ox, oy, kReferenceWidth * scale_, kReferenceHeight * scale_};
  nodes_.clear();
  RectF reference{0, 0, kReferenceWidth, kReferenceHeight};
  // The outermost clip is the whole window, not the frame, so widgets may draw into the margins.
  RectF window{0, 0, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
  GameObject* root = gameObject();
  // The root itself is the reference frame, whatever its RectTransform says.
  Node node{root,   root->GetComponent<RectTransform>(),          frame_, window,
            scale_, root->GetComponent<InputBlocker>() != nullptr};
  if (node.rect != nullptr) {
    node.rect->screenRect_ = frame_;
    node.rect->screenScale_ = Vector2{scale_, scale_};
  }
  nodes_.push_back(node);
  for (std::size_t i = 0; i < root->childCount(); ++i) {
    Visit(root->child(i), reference, scale_, scale_, ox, oy, window);
  }
  // Shared text sizes need every member's rectangle.
  for (const Node& n : nodes_) {
    if (auto* group = n.object->GetComponent<TextSizeGroup>();
        group != nullptr && group->enabled()) {
      group->Resolve();
    }
  }
}

void UIRoot::Visit(GameObject* object, const RectF& parentRect, float sx, float sy, float ox,
                   float oy, const RectF& clip) {
  // A skipped subtree gets no nodes, and its RectTransforms keep the screen rectangles of an
  // earlier pass.
  if (!object->activeSelf() || object->isDestroying()) return;
  RectTransform* rt = object->GetComponent<RectTransform>();
  LayoutGroup* group = object->GetComponent<LayoutGroup>();
  if (group != nullptr && !group->enabled()) group = nullptr;
  // Without a RectTransform the object passes its parent's rectangle on to its children.
  RectF local = parentRect;
  if (rt != nullptr) {
    // Fit comes before Compute, so that a size it sets counts in this same pass.
    if (group != nullptr) group->Fit(*rt);
    local = rt->Compute(parentRect);
  }
  // The object's own scale works about its pivot.
  Vector2 s = object->transform()->localScale;
  if (s.x != 1.0f || s.y != 1.0f) {
    Vector2 pivot = rt != nullptr ? rt->pivot : Vector2{0.5f, 0.5f};
    float px = local.x + local.w * pivot.x, py = local.y + local.h * pivot.y;
    // Moves the origin so that the pivot stays put, using sx before it is multiplied. With ox 0,
    // sx 1, the pivot at 200 and a local scale of 0.5, ox becomes 100 and the pivot still lands on
    // 100 + 0.5 × 200 = 200.
    ox += sx * (px - s.x * px);
    oy += sy * (py - s.y * py);
    sx *= s.x;
    sy *= s.y;
  }
  RectF screen{ox + sx * local.x, oy + sy * local.y, sx * local.w, sy * local.h};
  if (rt != nullptr) {
    rt->screenRect_ = screen;
    rt->screenScale_ = Vector2{sx, sy};
  }
  // The children are arranged before they are visited, so their new places are used below.
  if (group != nullptr) group->Arrange(local);
  InputBlocker* blocker = object->GetComponent<InputBlocker>();
  // The node keeps the clip of its ancestors; its own mask narrows only what its children get.
  nodes_.push_back(Node{object, rt, screen, clip, sy, blocker != nullptr && blocker->enabled()});
  RectF childClip = clip;
  if (RectMask* mask = object->GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
    childClip = clip.Intersect(screen);
  }
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    Visit(object->child(i), local, sx, sy, ox, oy, childClip);
  }
}

GameObject* UIRoot::LaidOutTopModal() const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->blocker) return it->object;
  }
  return nullptr;
}

namespace {

// An object counts as within itself.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject() == ancestor) return true;
  }
  return false;
}

}  // namespace

void UIRoot::Draw(Canvas& canvas, const GameObject* topModal) {
  if (topModal == nullptr) topModal = LaidOutTopModal();
  bool clipped = false;
  RectF current;
  // A modal panel below the top one is not drawn, with all it holds: the top one's
  // dim covers what lies beneath, and nothing of the panel shows around it.
  const GameObject* hidden = nullptr;
  for (const Node& n : nodes_) {
    if (hidden != nullptr) {
      // A subtree is contiguous in the list, so the first node outside the hidden panel ends the
      // skipping.
      if (IsWithin(n.object, hidden)) continue;
      hidden = nullptr;
    }
    // A panel that contains the top modal is kept, since skipping its subtree would hide the top
    // one too.
    if (n.blocker && n.object != topModal &&
        (topModal == nullptr || !IsWithin(topModal, n.object))) {
      hidden = n.object;
      continue;
    }
    if (n.clip.Empty()) continue;
    // The clip changes only when a node's differs from the current one, and at most one is pushed
    // at a time.
    if (!clipped || !(n.clip == current)) {
      if (clipped) canvas.PopClip();
      canvas.PushClip(n.clip);
      clipped = true;
      current = n.clip;
    }
    if (n.blocker) {
      auto* blocker = n.object->GetComponent<InputBlocker>();
      if (blocker->dim.a > 0) {
        // The dim has to reach beyond any mask around the blocker, so the clip is lifted for it
        // and then restored.
        canvas.PopClip();
        canvas.DimAll(blocker->dim);
        canvas.PushClip(current);
      }
    }
    for (Graphic* g : n.object->GetComponents<Graphic>()) {
      if (g->enabled()) g->Draw(canvas, n.screen, n.scale);
    }
  }
  if (clipped) canvas.PopClip();
}

GameObject* UIRoot::Raycast(Vector2 p) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const Node& n = *it;
    // A blocker takes the hit wherever the point is, even outside its rectangle. Its children come
    // later in the list and were already tried, so they stay reachable while everything beneath is
    // cut off.
    if (n.blocker) return n.object;
    if (!n.clip.Contains(p.x, p.y) || !n.screen.Contains(p.x, p.y)) continue;
    for (Graphic* g : n.object->GetComponents<Graphic>()) {
      if (g->enabled() && g->raycastTarget && g->Hits(n.screen, p.x, p.y)) return n.object;
    }
  }
  return nullptr;
}

namespace {

// Reverse drawing order: the later siblings and their subtrees first, children before
// their parent.
GameObject* TopModalUnder(GameObject* object) {
  if (!object->activeSelf() || object->isDestroying()) return nullptr;
  for (std::size_t i = object->childCount(); i-- > 0;) {
    if (GameObject* found = TopModalUnder(object->child(i))) return found;
  }
  // Tested after the children, so a modal nested in another one wins.
  InputBlocker* blocker = object->GetComponent<InputBlocker>();
  return blocker != nullptr && blocker->enabled() ? object : nullptr;
}

}  // namespace

GameObject* UIRoot::TopModal() const {
  GameObject* root = gameObject();
  return root->activeInHierarchy() ? TopModalUnder(root) : nullptr;
}

Vector2 UIRoot::WindowToReference(Vector2 p) const {
  // Undoes the frame's margin and scale: with the frame at x 540 and scale 1, window x 640 is
  // reference x 100.
  return Vector2{(p.x - frame_.x) / scale_, (p.y - frame_.y) / scale_};
}

Vector2 UIRoot::ReferenceToWindow(Vector2 p) const {
  return Vector2{frame_.x + p.x * scale_, frame_.y + p.y * scale_};
}

}  // namespace Platform
