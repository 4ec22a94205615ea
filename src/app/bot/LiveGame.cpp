#include "app/bot/LiveGame.h"

#include <algorithm>
#include <cmath>

#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "round/PersonnelPrefab.h"
#include "round/RadiationController.h"
#include "round/RoundController.h"
#include "round/RoundObjects.h"
#include "round/RoundUpgrades.h"

namespace App::Bot {

namespace {

using Calculators::UpgradeType;
using Core::ResearchType;
using Core::SaveGameController;
using Managers::GameWideManagerEffects;

template <ResearchType Type>
double ResearchFactor() {
  return Calculators::ResearchLineOf<Type>::CurrentResearchMultiplier();
}

}  // namespace

std::optional<UpgradeType> LineOfResearch(ResearchType type) {
  switch (type) {
    case ResearchType::RunSpeed:
      return UpgradeType::RunSpeed;
    case ResearchType::CoolingAmount:
      return UpgradeType::CoolingAmount;
    case ResearchType::Health:
      return UpgradeType::Health;
    case ResearchType::HealthRegen:
      return UpgradeType::HealthRegen;
    case ResearchType::Defense:
      return UpgradeType::Defense;
    case ResearchType::CriticalDamage:
      return UpgradeType::CriticalDamage;
    case ResearchType::IncreaseMaxReactorHeat:
      return UpgradeType::IncreaseMaxReactorHeat;
    case ResearchType::IncreaseMoneyGrowthRate:
      return UpgradeType::IncreaseMoneyGrowthRate;
    case ResearchType::IncreaseCreditGrowthRate:
      return UpgradeType::IncreaseCreditGrowthRate;
    default:
      return std::nullopt;
  }
}

Build LiveBuild() {
  using E = GameWideManagerEffects;
  Build b;
  Calculators::UpgradeLines::ForEach(
      [&]<class Entry>() { b.Level(Entry::type) = Entry::Line::TotalLevel(); });
  b.Factor(UpgradeType::RunSpeed) =
      ResearchFactor<ResearchType::RunSpeed>() * SaveGameController::GetSpeedUpTime();
  b.Factor(UpgradeType::CoolingAmount) = ResearchFactor<ResearchType::CoolingAmount>() *
                                         E::CoolingPercent * Round::RoundUpgrades::CoolingEffect();
  b.Factor(UpgradeType::Health) = ResearchFactor<ResearchType::Health>() * E::HealthPercent;
  b.Factor(UpgradeType::HealthRegen) = ResearchFactor<ResearchType::HealthRegen>() *
                                       E::HealthRegenPercent * Round::RoundUpgrades::RegenEffect();
  b.Factor(UpgradeType::Defense) = ResearchFactor<ResearchType::Defense>() * E::ArmorPercent;
  b.Factor(UpgradeType::DodgeTime) = E::DodgeTime;
  b.Factor(UpgradeType::SpeedTime) = E::SpeedTime;
  b.Factor(UpgradeType::CriticalDamage) =
      ResearchFactor<ResearchType::CriticalDamage>() * E::CriticalCoolingAmount;
  b.Factor(UpgradeType::IncreaseMaxReactorHeat) =
      ResearchFactor<ResearchType::IncreaseMaxReactorHeat>() * E::MaxHeatPercent;
  b.Factor(UpgradeType::IncreaseMoneyGrowthRate) =
      ResearchFactor<ResearchType::IncreaseMoneyGrowthRate>() * E::MoneyGrowthPercent * 2.75;
  b.Factor(UpgradeType::IncreaseCreditGrowthRate) =
      ResearchFactor<ResearchType::IncreaseCreditGrowthRate>() * E::CreditGrowthPercent * 1.875;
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
    const float walked = std::max(length - 2 * arrival, 0.05f);
    const Platform::Vector2 along = length > 0 ? (b - a) / length : Platform::Vector2::zero();
    constexpr int kSamples = 64;
    double inside = 0;
    for (int i = 0; i < kSamples; ++i) {
      const float at = arrival + walked * (static_cast<float>(i) + 0.5f) / kSamples;
      for (Platform::Collider2D* c :
           Platform::Physics2D::OverlapCircleAll(a + along * at, Round::kPersonnelRadius)) {
        if (c->CompareTag(Round::RadiationController::RadiationTag)) inside += 1;
      }
    }
    profiles.push_back(RouteProfile{2.0 * walked, inside / kSamples});
  }
  return profiles;
}

}  // namespace App::Bot
