#pragma once

#include <cstdint>

namespace Core {

// The in-round tabs.
enum class InRoundFooterButtonEnum : std::int32_t {
  Personnel = 0,
  Abilites = 1,
  Reactor = 2,
  General = 3,
};

}  // namespace Core
