/*
 * Runs the circle query into one shared buffer, copies the colliders whose objects still exist
 * into the caller's result, and sorts that result in place by distance when asked. The sorted
 * search builds on the plain one, then points the matching comparer at the transform. Buffer,
 * count and comparers are static, so each search overwrites what the last one left in them.
 */
#include "core/utilities/GetTargets2D.h"

#include <algorithm>

#include "core/utilities/Helpers.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"

namespace Core {

std::array<Platform::Collider2D*, Target2DHits::kMaxHits> GetTargets2D::hits{};
int GetTargets2D::getTargetInRangeHits = 0;
OrderByClosest GetTargets2D::orderByClosest;
OrderByFarthest GetTargets2D::orderByFarthest;

namespace {

float SquaredDistance(const Platform::Collider2D* c, const Platform::Transform* target) {
  return Helpers::GetDistance(Helpers::Position(c->transform()), Helpers::Position(target));
}

}  // namespace

bool OrderByClosest::Compare(const Platform::Collider2D* a, const Platform::Collider2D* b) const {
  return SquaredDistance(a, target) < SquaredDistance(b, target);
}

bool OrderByFarthest::Compare(const Platform::Collider2D* a, const Platform::Collider2D* b) const {
  return SquaredDistance(a, target) > SquaredDistance(b, target);
}

Target2DHits& GetTargets2D::GetTarget2DHitsRandomOrder(Target2DHits& target2DHits,
                                                       const Platform::Transform* transform,
                                                       float range) {
  // Entries from an earlier search stay in ValidHits, so Hits alone tells how many are current.
  target2DHits.Hits = 0;
  getTargetInRangeHits = static_cast<int>(
      Platform::Physics2D::OverlapCircleNonAlloc(transform->position(), range, hits));
  for (int i = 0; i < getTargetInRangeHits; ++i) {
    Platform::Collider2D* c = hits[static_cast<std::size_t>(i)];
    // Skipping without advancing Hits keeps the result packed: A, a destroyed B and C give A, C
    // and Hits 2. ValidHits is as long as the buffer, so the copy fits.
    if (!c || c->gameObject()->isDestroying()) continue;
    target2DHits.ValidHits[static_cast<std::size_t>(target2DHits.Hits++)] = c;
  }
  return target2DHits;
}

Target2DHits& GetTargets2D::GetTarget2DHitsSortedOrder(Target2DHits& target2DHits,
                                                       const Platform::Transform* transform,
                                                       float range, TargetPriority targetPriority) {
  GetTarget2DHitsRandomOrder(target2DHits, transform, range);
  if (target2DHits.Hits <= 0) return target2DHits;
  auto first = target2DHits.ValidHits.begin();
  auto last = first + target2DHits.Hits;
  switch (targetPriority) {
    case TargetPriority::Closest:
      orderByClosest.SetTargetFirst(transform);
      // Stable, so colliders at equal distance keep the query's order.
      std::stable_sort(first, last, [](auto* a, auto* b) { return orderByClosest.Compare(a, b); });
      break;
    case TargetPriority::Farthest:
      orderByFarthest.SetTargetFirst(transform);
      std::stable_sort(first, last, [](auto* a, auto* b) { return orderByFarthest.Compare(a, b); });
      break;
  }
  return target2DHits;
}

}  // namespace Core
