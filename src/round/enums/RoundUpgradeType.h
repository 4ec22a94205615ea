#pragma once

#include <cstdint>

namespace Round {

// The four gem power-ups of a round; set on each power-up button.
enum class RoundUpgradeType : std::int32_t {
  RegenUpgrade = 0,
  CoolingUpgrade = 1,
  HeatUpgrade = 2,
  Revive = 3,
};

}  // namespace Round
