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

void DrawWorld(Canvas& canvas) {
  int w = Input::windowWidth(), h = Input::windowHeight();
  float ppu = Camera2D::PixelsPerUnit(w, h);
  for (SpriteRenderer* r : SpriteRenderer::InDrawingOrder()) {
    if (!r->sprite.Valid() || r->color.a == 0) continue;
    Transform* t = r->transform();
    Vector2 at = Camera2D::WorldToWindow(t->position(), w, h);
    Vector2 scale = t->lossyScale();
    float pw = r->size.x * scale.x * ppu, ph = r->size.y * scale.y * ppu;
    Sprite s = r->sprite;
    if (r->flipX) s.flipX = !s.flipX;
    RectF dst{at.x - pw * 0.5f, at.y - ph * 0.5f, pw, ph};
    float fill = std::clamp(r->fillAmount, 0.0f, 1.0f);
    if (fill <= 0) continue;
    if (fill < 1) canvas.PushClip(RectF{dst.x, dst.y, dst.w * fill, dst.h});
    if (r->sliced) {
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
  std::erase_if(S().renderers,
                [this](const ObjectRef<SpriteRenderer>& r) { return r.get() == this || !r; });
}

std::vector<SpriteRenderer*> SpriteRenderer::InDrawingOrder() {
  std::vector<SpriteRenderer*> out;
  for (auto& r : S().renderers) {
    if (SpriteRenderer* s = r.get(); s != nullptr && s->isActiveAndEnabled()) out.push_back(s);
  }
  std::stable_sort(out.begin(), out.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    float az = a->transform()->z(), bz = b->transform()->z();
    if (az != bz) return az > bz;
    return a->transform()->position().y > b->transform()->position().y;
  });
  return out;
}

}  // namespace Platform
