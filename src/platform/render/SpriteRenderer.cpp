/*
 * Keeps a shared list of the enabled renderers and draws them through one world-layer drawer,
 * added when a renderer is enabled and none is registered yet. Each draw sorts afresh from the
 * current transforms, so a moved object has nothing to report. The drawer and the public order
 * query use the same sort.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera2D.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderState.h"
#include "platform/render/RenderSystem.h"

namespace Platform {

namespace {

using State = RenderState::Sprites;

State& S() { return renderState.sprites; }

// A renderer with what its place in the drawing order is decided by, each read once:
// a transform's world values walk up its parents.
struct Placed {
  SpriteRenderer* renderer;
  int order;
  float z;
  Vector2 position;
};

std::vector<Placed> PlacedInDrawingOrder() {
  std::vector<Placed> out;
  out.reserve(S().renderers.size());
  for (auto& r : S().renderers) {
    if (SpriteRenderer* s = r.get(); s != nullptr && s->isActiveAndEnabled()) {
      const Transform* t = s->transform();
      out.push_back(Placed{s, s->sortingOrder, t->z(), t->position()});
    }
  }
  // The sort is stable, so full ties keep the order of enabling; a renderer disabled and enabled
  // again goes last among its equals.
  std::stable_sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.position.y > b.position.y;
  });
  return out;
}

void DrawWorld(Canvas& canvas) {
  int w = Input::windowWidth(), h = Input::windowHeight();
  float ppu = Camera2D::PixelsPerUnit(w, h);
  for (const Placed& placed : PlacedInDrawingOrder()) {
    SpriteRenderer* r = placed.renderer;
    if (!r->sprite.Valid() || r->color.a == 0) continue;
    Transform* t = r->transform();
    Vector2 at = Camera2D::WorldToWindow(placed.position, w, h);
    Vector2 scale = t->lossyScale();
    float pw = r->size.x * scale.x * ppu, ph = r->size.y * scale.y * ppu;
    Sprite s = r->sprite;
    // Two flips cancel out, and only the local copy of the sprite changes.
    if (r->flipX) s.flipX = !s.flipX;
    RectF dst{at.x - pw * 0.5f, at.y - ph * 0.5f, pw, ph};
    float fill = std::clamp(r->fillAmount, 0.0f, 1.0f);
    if (fill <= 0) continue;
    // A partly filled bar is clipped, not narrowed, so its picture keeps its scale: at 0.25 a bar
    // 80 wide shows its left 20 pixels.
    if (fill < 1) canvas.PushClip(RectF{dst.x, dst.y, dst.w * fill, dst.h});
    if (r->sliced) {
      // A sprite 10 pixels tall drawn 40 tall gets a corner scale of 4. Valid() above has ruled
      // out a zero height.
      canvas.DrawSpriteSliced(s, dst, r->color, dst.h / static_cast<float>(s.h));
    } else {
      canvas.DrawSprite(s, dst, r->color);
    }
    if (fill < 1) canvas.PopClip();
  }
}

}  // namespace

void SpriteRenderer::OnEnable() {
  State& s = S();
  s.renderers.emplace_back(this);
  if (s.drawer == 0) s.drawer = RenderSystem::AddDrawer(RenderSystem::kWorldLayer, DrawWorld);
}

void SpriteRenderer::OnDisable() {
  // References that have become empty are swept out along with this one.
  std::erase_if(S().renderers,
                [this](const ObjectRef<SpriteRenderer>& r) { return r.get() == this || !r; });
}

std::vector<SpriteRenderer*> SpriteRenderer::InDrawingOrder() {
  std::vector<SpriteRenderer*> out;
  for (const Placed& placed : PlacedInDrawingOrder()) out.push_back(placed.renderer);
  return out;
}

}  // namespace Platform
