#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"

namespace Core {

enum class TargetPriority : std::int32_t { Closest = 0, Farthest = 1 };

// The colliders found around a point: the first `Hits` entries of `ValidHits`.
struct Target2DHits {
  static constexpr int kMaxHits = 100;
  int Hits = 0;
  std::array<Platform::Collider2D*, kMaxHits> ValidHits{};
};

// Orders colliders by the squared distance of their positions to `target`.
class OrderByClosest {
 public:
  void SetTargetFirst(const Platform::Transform* newTarget) { target = newTarget; }
  // True when `a` comes before `b`: nearer first.
  bool Compare(const Platform::Collider2D* a, const Platform::Collider2D* b) const;
  const Platform::Transform* target = nullptr;
};

class OrderByFarthest {
 public:
  void SetTargetFirst(const Platform::Transform* newTarget) { target = newTarget; }
  // True when `a` comes before `b`: farther first.
  bool Compare(const Platform::Collider2D* a, const Platform::Collider2D* b) const;
  const Platform::Transform* target = nullptr;
};

// Target search around an object with the 2D overlap query.
class GetTargets2D {
 public:
  // The colliders within `range` of the transform's position whose objects still
  // exist, in the query's order.
  static Target2DHits& GetTarget2DHitsRandomOrder(Target2DHits& target2DHits,
                                                  const Platform::Transform* transform,
                                                  float range);
  // The same, sorted by `targetPriority` (any other value: not sorted).
  static Target2DHits& GetTarget2DHitsSortedOrder(Target2DHits& target2DHits,
                                                  const Platform::Transform* transform, float range,
                                                  TargetPriority targetPriority);

 private:
  static std::array<Platform::Collider2D*, Target2DHits::kMaxHits> hits;
  static int getTargetInRangeHits;
  static OrderByClosest orderByClosest;
  static OrderByFarthest orderByFarthest;
};

}  // namespace Core
