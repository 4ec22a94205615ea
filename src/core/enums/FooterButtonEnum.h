#pragma once

#include <cstdint>

namespace Core {

// The main-menu tabs.
enum class FooterButtonEnum : std::int32_t {
  Landing = 0,
  Upgrades = 1,
  Research = 2,
  Managers = 3,
};

}  // namespace Core
