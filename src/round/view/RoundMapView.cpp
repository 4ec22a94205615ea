/*
 * Lays out the round's map as sprites and points the camera at it. Build first collects a
 * rectangle around the content in the content's own coordinates, then moves it by the origin and
 * creates the sprites, the reactor and the workers' view with the same shift. Activating the
 * finished object runs OnEnable, which frames the camera from the stored rectangle and screen
 * area.
 */
#include "round/view/RoundMapView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera2D.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/UIRoot.h"
#include "round/RoundContent.h"
#include "round/view/PersonnelView.h"
#include "round/view/ReactorPrefab.h"

namespace Round {
namespace {

// Drawing orders of the map's layers (workers and pickups draw at 0 and above).
constexpr int kFloorOrder = -30;
constexpr int kAreaOrder = -20;
constexpr int kMarkOrder = -10;
// World units kept around the map's content.
constexpr float kMargin = 0.5f;
// A little over half of the 2.8 units that ReactorPrefab draws across, so the picture fits inside
// the bounds.
constexpr float kReactorHalf = 1.5f;

Platform::SpriteRenderer* MakeSprite(Platform::GameObject* parent, std::string name,
                                     const char* sprite, Platform::Vector2 at,
                                     Platform::Vector2 size, Platform::Color color, int order) {
  Platform::GameObject* o = Platform::GameObject::Create(std::move(name), parent);
  o->transform()->SetPosition(at);
  auto* r = o->AddComponent<Platform::SpriteRenderer>();
  r->sprite = Platform::Sprites::Get(sprite);
  r->size = size;
  r->color = color;
  r->sortingOrder = order;
  return r;
}

// Only ever widens the rectangle: with max.x at 3, a point at x = 4 and r = 0.5 moves it to 4.5.
// The rectangle must already hold a real point.
void Grow(Platform::Bounds2D& b, Platform::Vector2 p, float r = 0) {
  b.min.x = std::min(b.min.x, p.x - r);
  b.min.y = std::min(b.min.y, p.y - r);
  b.max.x = std::max(b.max.x, p.x + r);
  b.max.y = std::max(b.max.y, p.y + r);
}

}  // namespace

RoundMapView* RoundMapView::Build(Platform::GameObject* parent,
                                  const ::Round::RoundContent& content, Platform::RectF area,
                                  Platform::Vector2 origin) {
  Platform::GameObject* o = Platform::GameObject::Create("Map", parent);
  // Inactive until the end, because OnEnable frames the camera and needs worldBounds and
  // screenArea set.
  o->SetActive(false);

  // Starts as an empty rectangle on the reactor, so the point (0, 0) is not drawn in unless the
  // content reaches it.
  Platform::Bounds2D bounds{content.reactor, content.reactor};
  Grow(bounds, content.reactor, kReactorHalf);
  Grow(bounds, content.spawnPoint, 0.5f);
  for (const auto& route : content.routes) {
    Grow(bounds, route.FirstPickup, 0.5f);
    Grow(bounds, route.SupplyPickup, 0.5f);
    Grow(bounds, route.ReactorDropoff, 0.5f);
  }
  for (const auto& zone : content.radiationAreas) {
    if (zone.isCircle) {
      Grow(bounds, zone.center, zone.radius);
    } else {
      // Two opposite corners are enough: centre (2, 1) with size (4, 2) adds (0, 0) and (4, 2).
      Grow(bounds, zone.center - zone.size * 0.5f);
      Grow(bounds, zone.center + zone.size * 0.5f);
    }
  }
  // The pickup area gets no sprite; it only makes sure the camera shows all of it.
  Grow(bounds, content.pickupArea.min);
  Grow(bounds, content.pickupArea.max);
  // The origin is added once, after the last Grow, as those calls work on unshifted points. The
  // sprites below add it for themselves.
  bounds.min = bounds.min - Platform::Vector2{kMargin, kMargin} + origin;
  bounds.max = bounds.max + Platform::Vector2{kMargin, kMargin} + origin;

  MakeSprite(o, "Floor", "ui/white", bounds.center(), bounds.size(), Platform::Palette::Panel,
             kFloorOrder);
  int index = 0;
  for (const auto& zone : content.radiationAreas) {
    const Platform::Color tint = Platform::Palette::Green.Faded(0.22f);
    if (zone.isCircle) {
      MakeSprite(o, "Radiation" + std::to_string(index), "ui/circle", zone.center + origin,
                 {zone.radius * 2, zone.radius * 2}, tint, kAreaOrder);
    } else {
      MakeSprite(o, "Radiation" + std::to_string(index), "ui/rounded", zone.center + origin,
                 zone.size, tint, kAreaOrder);
    }
    ++index;
  }
  // The supply points the workers fetch from, each drawn once, and the door they
  // come in by.
  std::vector<Platform::Vector2> supplies;
  for (const auto& route : content.routes) {
    for (Platform::Vector2 p : {route.FirstPickup, route.SupplyPickup}) {
      // Routes may share a point. The marks are translucent, so two on one spot would look denser
      // than the others.
      if (std::find(supplies.begin(), supplies.end(), p) == supplies.end()) supplies.push_back(p);
    }
  }
  index = 0;
  for (Platform::Vector2 p : supplies) {
    MakeSprite(o, "Supply" + std::to_string(index++), "ui/rounded", p + origin, {0.7f, 0.7f},
               Platform::Palette::Cyan.Faded(0.55f), kMarkOrder);
  }
  MakeSprite(o, "Door", "ui/pill", content.spawnPoint + origin, {1.6f, 0.5f},
             Platform::Palette::Slate, kMarkOrder);

  RoundMapView* view = o->AddComponent<RoundMapView>();
  view->worldBounds = bounds;
  view->screenArea = area;
  view->reactor = ReactorPrefab::Create(o, content.reactor + origin);
  view->personnel = Platform::GameObject::Create("Workers", o)->AddComponent<PersonnelView>();
  o->SetActive(true);
  return view;
}

void RoundMapView::FrameCamera() const {
  const Platform::Vector2 size = worldBounds.size();
  // Written as "not greater than zero" so that a NaN size is turned away too; the divisions below
  // need positive sizes.
  if (!(size.x > 0) || !(size.y > 0) || screenArea.Empty()) return;
  // Reference units per world unit, the smaller of the two fits. A 10 by 5 map in a 1000 by 800
  // area gives min(100, 160) = 100, filling the width and using 500 of the height.
  const float ppu = std::min(screenArea.w / size.x, screenArea.h / size.y);
  Platform::Camera2D::SetOrthographicSize(Platform::UIRoot::kReferenceHeight / (2 * ppu));
  const Platform::Vector2 c = worldBounds.center();
  const float dx = screenArea.CenterX() - Platform::UIRoot::kReferenceWidth / 2;
  const float dy = screenArea.CenterY() - Platform::UIRoot::kReferenceHeight / 2;
  // The camera moves against the offset of the area: with dx = 200 and ppu = 100 it sits 2 units
  // left of the map's centre, which puts the map 200 to the right. The sign differs for y because
  // screen y grows downwards and world y upwards.
  Platform::Camera2D::SetCenter({c.x - dx / ppu, c.y + dy / ppu});
}

void RoundMapView::OnEnable() { FrameCamera(); }

}  // namespace Round
