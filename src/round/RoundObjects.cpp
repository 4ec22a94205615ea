/*
 * Builds the scene objects a round needs and the two templates its workers and gem pickups are
 * made from. BuildRoundObjects creates named children under one parent, adds their colliders and
 * controllers, and collects pointers to them in a RoundObjects. Order matters within it: the spawn
 * point and the pickup area must exist before the controllers that take them. The templates are
 * built on first use and then shared by later builds.
 */
#include "round/RoundObjects.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "round/GemPickupPrefab.h"
#include "round/GemSpawnController.h"
#include "round/PersonnelPrefab.h"
#include "round/RadiationController.h"
#include "round/RoundController.h"

namespace Round {

using Platform::GameObject;
using Platform::Vector2;

namespace {

std::shared_ptr<const Platform::AnimatorController> PersonnelAnimations() {
  auto c = std::make_shared<Platform::AnimatorController>();
  c->defaultState = "RunLeft";
  // Each trigger carries the name of the state it leads to, so "Dead" enters "Dead" and one list
  // serves for both.
  for (const char* state : {"RunUp", "RunDown", "RunLeft", "Dead", "Lose"}) {
    c->transitions.push_back({state, state});
  }
  c->speedParameter = "RunSpeed";
  return c;
}

GameObject* Child(GameObject* parent, const char* name, Vector2 at) {
  GameObject* o = GameObject::Create(name, parent);
  // A local position, so the parent's own position and scale still apply to the child.
  o->transform()->localPosition = at;
  return o;
}

}  // namespace

const Platform::Prefab& PersonnelTemplate() {
  static const Platform::Prefab prefab("Personnel", [](GameObject& root) {
    // One animation set, built once and handed to each worker's animator.
    static const auto animations = PersonnelAnimations();
    root.AddComponent<Platform::CircleCollider2D>(kPersonnelRadius);
    auto* animator = root.AddComponent<Platform::Animator>(animations);
    auto* particles = root.AddComponent<Platform::ParticleSystem>();
    auto* worker = root.AddComponent<PersonnelPrefab>();
    worker->animator = animator;
    worker->speedBoost = particles;
  });
  return prefab;
}

const Platform::Prefab& GemPickupTemplate() {
  static const Platform::Prefab prefab(
      "GemPickup", [](GameObject& root) { root.AddComponent<GemPickupPrefab>(); });
  return prefab;
}

RoundObjects BuildRoundObjects(GameObject* parent, const RoundContent& content) {
  // The objects wake once all of them are wired, also outside a scene builder.
  Platform::Lifecycle::BuildScope scope;
  RoundObjects made;

  GameObject* spawn = Child(parent, "PersonnelSpawnPoint", content.spawnPoint);
  made.personnelSpawnPoint = spawn->transform();
  made.reactor = Child(parent, "Reactor", content.reactor);

  // The group sits at the parent's origin, so the centre of each area still counts from the
  // parent.
  GameObject* areas = Child(parent, "RadiationAreas", Vector2::zero());
  for (const RoundContent::RadiationArea& area : content.radiationAreas) {
    GameObject* o = Child(areas, area.name.c_str(), area.center);
    o->tag = std::string(Round::RadiationController::RadiationTag);
    Platform::Collider2D* collider = nullptr;
    if (area.isCircle) {
      collider = o->AddComponent<Platform::CircleCollider2D>(area.radius);
    } else {
      collider = o->AddComponent<Platform::BoxCollider2D>(area.size);
    }
    collider->isTrigger = true;
    made.radiationAreas.push_back(collider);
  }

  // Centre and full size together cover the map's rectangle: corners (-2, -1) and (4, 3) give the
  // centre (1, 1) and the size (6, 4).
  GameObject* pickupArea = Child(parent, "GemPickupArea", content.pickupArea.center());
  // A solid area: it takes part in no trigger overlaps with the workers.
  made.pickupArea = pickupArea->AddComponent<Platform::BoxCollider2D>(content.pickupArea.size());

  GameObject* controllerObject = Child(parent, "RoundController", Vector2::zero());
  made.roundController = controllerObject->AddComponent<Round::RoundController>();
  made.roundController->personnelPrefab = PersonnelTemplate();
  made.roundController->personnelSpawnPoint = made.personnelSpawnPoint;
  // Routes are world points: place the map's points as the parent places its children.
  const Platform::Transform* frame = parent ? parent->transform() : nullptr;
  // With the parent at (10, 0) and a scale of 2, the point (1, 3) becomes (12, 6); without a
  // parent it stays (1, 3). The result is a plain value, so moving the parent later leaves the
  // routes where they are.
  auto place = [frame](Vector2 p) {
    return frame ? frame->position() + Vector2::Scale(frame->lossyScale(), p) : p;
  };
  for (const auto& route : content.routes) {
    made.roundController->routesList.push_back(
        {place(route.FirstPickup), place(route.SupplyPickup), place(route.ReactorDropoff)});
  }

  GameObject* spawner = Child(parent, "GemSpawner", Vector2::zero());
  made.gemSpawner = spawner->AddComponent<Round::GemSpawnController>();
  made.gemSpawner->gemPickupPrefab = GemPickupTemplate();
  made.gemSpawner->spawnArea = made.pickupArea;
  return made;
}

// The content loads before the first object is made, so a load that throws leaves nothing half
// built under the parent.
RoundObjects BuildRoundObjects(GameObject* parent) {
  return BuildRoundObjects(parent, RoundContent::Load());
}

}  // namespace Round
