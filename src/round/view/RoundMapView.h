#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/Bounds2D.h"
#include "platform/render/RectF.h"

namespace Round {
struct RoundContent;
}

namespace Platform {
class GameObject;
}

namespace Round {

class PersonnelView;
class ReactorPrefab;

// The round's map as world sprites: the floor, the radiation areas, the supply points,
// the reactor and the workers; while it is shown, the camera frames the map inside
// the screen area left between the round's header and footer.
class RoundMapView : public Platform::Behaviour {
 public:
  // The map's world bounds and the reference-frame rectangle they are fitted into.
  Platform::Bounds2D worldBounds;
  Platform::RectF screenArea;

  // Builds "Map" under `parent` from the round's content, its points moved by
  // `origin` (where the round's objects put the map's origin).
  static RoundMapView* Build(Platform::GameObject* parent, const ::Round::RoundContent& content,
                             Platform::RectF screenArea, Platform::Vector2 origin = {});

  ReactorPrefab* reactor = nullptr;
  PersonnelView* personnel = nullptr;

  // Points the camera so that worldBounds fill screenArea, centred, keeping the aspect.
  void FrameCamera() const;

  void OnEnable() override;
};

}  // namespace Round
