/*
 * Reads the running game into the plain numbers that ForecastSurvival and LnStrength work on.
 * LiveBuild takes levels and factors from the upgrade line table, MeasureRoutes samples the routes
 * against the physics world, and LineOfResearch searches the same table by research.
 */
#include "app/bot/LiveGame.h"

#include <algorithm>
#include <cmath>

#include "calculators/UpgradeLines.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "round/PersonnelPrefab.h"
#include "round/RadiationController.h"
#include "round/RoundController.h"
#include "round/RoundObjects.h"

namespace App::Bot {

std::optional<Calculators::UpgradeType> LineOfResearch(Core::ResearchType type) {
  for (const Calculators::UpgradeLineRow& row : Calculators::UpgradeLineRows::kRows) {
    // The EMPTY test keeps an empty research from matching a row that names none.
    if (row.research == type && type != Core::ResearchType::EMPTY) return row.type;
  }
  return std::nullopt;
}

Build LiveBuild() {
  Build b;
  for (const Calculators::UpgradeLineRow& row : Calculators::UpgradeLineRows::kRows) {
    b.Level(row.type) = Calculators::UpgradeTotalLevelOf(row);
    // Lines skipped here keep the factor 1 set by Build's constructor.
    if (!Calculators::UpgradeTakesFactors(row)) continue;
    const Calculators::UpgradeFactors f = Calculators::CurrentUpgradeFactors(row);
    b.Factor(row.type) = static_cast<double>(f.research) * f.manager * f.round * row.fixedFactor;
  }
  return b;
}

std::vector<RouteProfile> MeasureRoutes() {
  std::vector<RouteProfile> profiles;
  const Round::RoundController* round = Round::RoundController::Instance;
  if (round == nullptr) return profiles;
  const float arrival = std::sqrt(Round::PersonnelPrefab::kArrivalDistanceSquared);
  for (const auto& route : round->routesList) {
    const Platform::Vector2 a = route.SupplyPickup;
    const Platform::Vector2 b = route.ReactorDropoff;
    const float length = (b - a).magnitude();
    // With an arrival distance of 0.5, a route of length 5 leaves 4 to walk and a cycle of 8. The
    // floor keeps a very short route's cycle above zero.
    const float walked = std::max(length - 2 * arrival, 0.05f);
    const Platform::Vector2 along = length > 0 ? (b - a) / length : Platform::Vector2::zero();
    constexpr int kSamples = 64;
    double inside = 0;
    for (int i = 0; i < kSamples; ++i) {
      const float at = arrival + walked * (static_cast<float>(i) + 0.5f) / kSamples;
      for (Platform::Collider2D* c :
           Platform::Physics2D::OverlapCircleAll(a + along * at, Round::kPersonnelRadius)) {
        // Each overlapping area adds a hit: two areas over half of the samples give 64 hits in 64,
        // an exposure of 1.
        if (c->CompareTag(Round::RadiationController::RadiationTag)) inside += 1;
      }
    }
    profiles.push_back(RouteProfile{2.0 * walked, inside / kSamples});
  }
  return profiles;
}

}  // namespace App::Bot
