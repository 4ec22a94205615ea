#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Core {

// Stored in the cards, so the numbers are fixed. 1 to 10 raise a multiplier,
// 11 to 18 add upgrade levels.
enum class AbilityType : std::int32_t {
  NONE = 0,
  IncreaseArmorPercent = 1,
  IncreaseHealthPercent = 2,
  IncreaseHealthRegenPercent = 3,
  IncreaseCoolingPercent = 4,
  IncreaseMaxHeatPercent = 5,
  IncreaseCreditGrowthPercent = 6,
  IncreaseMoneyGrowthPercent = 7,
  IncreaseCriticalCoolingAmount = 8,
  IncreaseDodgeTime = 9,
  IncreaseSpeedtime = 10,
  PlusArmor = 11,
  PlusHealth = 12,
  PlusHealthRegen = 13,
  PlusCooling = 14,
  PlusSpeed = 15,
  PlusCreditGrowth = 16,
  PlusCashGrowth = 17,
  PlusMaxHeat = 18,
};

inline constexpr int kAbilityTypeLast = 18;

// The kinds' names, indexed by their numbers.
inline constexpr std::array<std::string_view, kAbilityTypeLast + 1> kAbilityTypeNames = {
    "NONE",
    "IncreaseArmorPercent",
    "IncreaseHealthPercent",
    "IncreaseHealthRegenPercent",
    "IncreaseCoolingPercent",
    "IncreaseMaxHeatPercent",
    "IncreaseCreditGrowthPercent",
    "IncreaseMoneyGrowthPercent",
    "IncreaseCriticalCoolingAmount",
    "IncreaseDodgeTime",
    "IncreaseSpeedtime",
    "PlusArmor",
    "PlusHealth",
    "PlusHealthRegen",
    "PlusCooling",
    "PlusSpeed",
    "PlusCreditGrowth",
    "PlusCashGrowth",
    "PlusMaxHeat",
};

// True for the numbers 1 to 18: the kinds that have an effect.
inline constexpr bool IsEffectKind(AbilityType abilityType) {
  const auto number = static_cast<std::int32_t>(abilityType);
  return number >= 1 && number <= kAbilityTypeLast;
}

}  // namespace Core
