/*
 * Looks widgets up by path and drives them through the input queue. Click only queues its events
 * and leaves running the frame to the caller, while Hold runs frames itself. The calls that need a
 * rectangle lay the UI out first, so they do not depend on a frame having run since the last
 * change.
 */
#include "platform/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

namespace Platform {

GameObject* UI::Find(std::string_view path) { return GameObject::FindWithPath(path, true); }

std::optional<Vector2> UI::CenterOf(std::string_view path) {
  GameObject* o = Find(path);
  if (o == nullptr || !o->activeInHierarchy()) return std::nullopt;
  UIEventSystem::LayoutAll();
  RectTransform* rt = o->GetComponent<RectTransform>();
  if (rt == nullptr) return std::nullopt;
  const RectF& r = rt->ScreenRect();
  // Rounded down to whole pixels: a rectangle at x = 10 with width 25 has its centre at 22.5,
  // which becomes 22.
  return Vector2{std::floor(r.CenterX()), std::floor(r.CenterY())};
}

bool UI::Click(std::string_view path, int pointerId) {
  auto at = CenterOf(path);
  if (!at) return false;
  Input::Push(PointerEvent{PointerEvent::Type::Down, *at, pointerId, {}});
  Input::Push(PointerEvent{PointerEvent::Type::Up, *at, pointerId, {}});
  return true;
}

bool UI::Hold(std::string_view path, double seconds, double frameTime, int pointerId) {
  auto at = CenterOf(path);
  const std::int64_t frames = Time::FramesCovering(seconds, frameTime);
  // Checked before the press is queued, so a refused call leaves no pointer down.
  if (!at || frames < 0) return false;
  Input::Push(PointerEvent{PointerEvent::Type::Down, *at, pointerId, {}});
  // At least one frame runs even for zero seconds, so the press is handled in a frame of its own
  // before the release is queued.
  for (std::int64_t i = 0; i < std::max<std::int64_t>(1, frames); ++i) Engine::RunFrame(frameTime);
  Input::Push(PointerEvent{PointerEvent::Type::Up, *at, pointerId, {}});
  Engine::RunFrame(frameTime);
  return true;
}

std::optional<std::string> UI::PlainText(std::string_view path) {
  GameObject* o = Find(path);
  if (o == nullptr) return std::nullopt;
  Label* label = o->GetComponent<Label>();
  if (label == nullptr) label = o->GetComponentInChildren<Label>(true);
  if (label == nullptr) return std::nullopt;
  return label->PlainText();
}

bool UI::IsVisible(std::string_view path) {
  GameObject* o = Find(path);
  if (o == nullptr || !o->activeInHierarchy()) return false;
  UIEventSystem::LayoutAll();
  RectTransform* rt = o->GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  RectF window{0, 0, static_cast<float>(Input::windowWidth()),
               static_cast<float>(Input::windowHeight())};
  if (rt->ScreenRect().Intersect(window).Empty()) return false;
  // One enabled graphic that is not fully transparent is enough; widgets lying on top are not
  // considered.
  for (Graphic* g : o->GetComponentsInChildren<Graphic>()) {
    if (g->enabled() && g->DrawColor().a > 0) return true;
  }
  return false;
}

}  // namespace Platform
