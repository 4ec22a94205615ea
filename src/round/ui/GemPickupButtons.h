#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Round {
class GemPickupPrefab;
}

namespace Round {

// The tappable side of the gem pickups on the map: one button "Gem<n>" over each
// pickup under `pickupParent`, drawn with the pickup's picture; a tap collects the
// pickup (its gems go to the save, GemsChanged is raised, it returns to the pool).
// The buttons follow the pickups every frame.
class GemPickupButtons : public Platform::Behaviour {
 public:
  // Where the pickups are spawned (the gem spawner's area).
  Platform::GameObject* pickupParent = nullptr;

  // A full-frame node "Pickups" under `parent`.
  static GemPickupButtons* Build(Platform::GameObject* parent, Platform::GameObject* pickupParent);

  // Brings the buttons in line with the pickups now.
  void Refresh();

  void Update() override { Refresh(); }
  void OnDisable() override;

 private:
  struct Slot {
    Platform::Button* selectButton = nullptr;
    Platform::ObjectRef<Round::GemPickupPrefab> pickup;
    Platform::Subscription tap;
  };
  Slot& SlotAt(std::size_t index);
  std::vector<Slot> slots_;
};

}  // namespace Round
