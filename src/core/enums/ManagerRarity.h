#pragma once

#include <cstdint>

namespace Core {

// Stored in the cards, so the numbers are fixed.
enum class ManagerRarity : std::int32_t {
  Common = 0,
  Rare = 1,
  Legendary = 2,
};

}  // namespace Core
