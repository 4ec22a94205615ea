#pragma once

#include <vector>

#include "platform/engine/Prefab.h"
#include "round/RoundContent.h"

namespace Platform {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Transform;
}  // namespace Platform

namespace Round {
class RoundController;
class GemSpawnController;
}  // namespace Round

namespace Round {

// The radius of a worker's body (its circle collider): it stands in every radiation
// area this circle overlaps.
inline constexpr float kPersonnelRadius = 0.3f;

// The round's scene objects, as BuildRoundObjects made them.
struct RoundObjects {
  Round::RoundController* roundController = nullptr;
  Platform::GameObject* reactor = nullptr;  // anchor of the reactor view
  Platform::Transform* personnelSpawnPoint = nullptr;
  std::vector<Platform::Collider2D*> radiationAreas;
  Platform::BoxCollider2D* pickupArea = nullptr;
  Round::GemSpawnController* gemSpawner = nullptr;
};

// The worker template: a solid circle collider, the walking animation set (triggers
// "RunUp", "RunDown", "RunLeft", "Dead", "Lose", speed parameter "RunSpeed"), the boost
// particles and the worker behaviour. One template per process, so the pool reuses
// its workers.
const Platform::Prefab& PersonnelTemplate();
// The gem pickup template.
const Platform::Prefab& GemPickupTemplate();

// Builds the round's objects under `parent` from the map content: "RoundController",
// "Reactor", "PersonnelSpawnPoint", "RadiationAreas/<name>" (trigger areas tagged
// "Radiation"), "GemPickupArea" and "GemSpawner". The map's points are placed
// relative to `parent` (routes included). Call it from a scene builder.
RoundObjects BuildRoundObjects(Platform::GameObject* parent, const RoundContent& content);
// The same with content/round.json (throws RoundContentError for a bad file).
RoundObjects BuildRoundObjects(Platform::GameObject* parent);

}  // namespace Round
