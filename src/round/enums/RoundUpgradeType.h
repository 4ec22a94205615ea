#pragma once

#include <cstdint>

namespace Assets::Scripts::Enums {

// The round's gem power-ups.
enum class RoundUpgradeType : std::int32_t {
  RegenUpgrade = 0,
  CoolingUpgrade = 1,
  HeatUpgrade = 2,
  Revive = 3,
};

}  // namespace Assets::Scripts::Enums
