#pragma once

#include <cstdint>

namespace Calculators {

// The 19 upgrade lines. The numbers are fixed: they key the calculators and the
// icon registry.
enum class UpgradeType : std::int32_t {
  PersonnelCount = 0,
  RunSpeed = 1,
  CoolingAmount = 2,
  Health = 3,
  HealthRegen = 4,
  Defense = 5,
  DodgeChance = 6,
  DodgeCoolDown = 7,
  DodgeTime = 8,
  SpeedChance = 9,
  SpeedCoolDown = 10,
  SpeedTime = 11,
  CriticalChance = 12,
  CriticalDamage = 13,
  SlowRadGrowthRate = 14,
  SlowHeatGrowthRate = 15,
  IncreaseMaxReactorHeat = 16,
  IncreaseMoneyGrowthRate = 17,
  IncreaseCreditGrowthRate = 18,
};

inline constexpr int kUpgradeTypeCount = 19;

}  // namespace Calculators
