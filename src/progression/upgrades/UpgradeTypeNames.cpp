#include "progression/upgrades/UpgradeTypeNames.h"

#include <array>
#include <cstdint>

namespace Assets::Scripts::UI {
namespace {

constexpr std::array<std::string_view, Enums::kUpgradeTypeCount> kUpgradeTypeNames = {
    "PersonnelCount",
    "RunSpeed",
    "CoolingAmount",
    "Health",
    "HealthRegen",
    "Defense",
    "DodgeChance",
    "DodgeCoolDown",
    "DodgeTime",
    "SpeedChance",
    "SpeedCoolDown",
    "SpeedTime",
    "CriticalChance",
    "CriticalDamage",
    "SlowRadGrowthRate",
    "SlowHeatGrowthRate",
    "IncreaseMaxReactorHeat",
    "IncreaseMoneyGrowthRate",
    "IncreaseCreditGrowthRate",
};

constexpr std::array<std::string_view, 4> kRoundUpgradeTypeNames = {
    "RegenUpgrade", "CoolingUpgrade", "HeatUpgrade", "Revive"};

template <std::size_t N, class Enum>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(N)) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view UpgradeTypeName(Enums::UpgradeType upgradeType) {
  return NameIn(kUpgradeTypeNames, upgradeType);
}

std::string_view RoundUpgradeTypeName(Enums::RoundUpgradeType roundUpgradeType) {
  return NameIn(kRoundUpgradeTypeNames, roundUpgradeType);
}

}  // namespace Assets::Scripts::UI
