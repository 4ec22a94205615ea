#pragma once

#include <cstdint>

namespace Core {

// The research lines. Stored by number in every research slot of the save, so
// the numbers are fixed. EMPTY marks a free slot.
enum class ResearchType : std::int32_t {
  EMPTY = 0,
  RunSpeed = 1,
  CoolingAmount = 2,
  Health = 3,
  HealthRegen = 4,
  Defense = 5,
  CriticalDamage = 6,
  IncreaseMaxReactorHeat = 7,
  IncreaseMoneyGrowthRate = 8,
  IncreaseCreditGrowthRate = 9,
  ResearchSpeed = 10,
  UpgradeCreditCost = 11,
  UpgradeMoneyCost = 12,
  IncreaseElectGeneration = 13,
  ReduceRodsCost = 14,
  TimeSpeed = 15,
};

inline constexpr int kResearchTypeLast = 15;

}  // namespace Core
