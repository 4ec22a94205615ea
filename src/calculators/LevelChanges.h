#pragma once

#include <cstdint>

namespace Calculators {

// Counts the levels bought (with cash or credits) and researched in this process, so
// that numbers derived from the levels and kept for a frame know when to read them
// again.
struct LevelChanges {
  static inline std::uint64_t count = 0;
};

}  // namespace Calculators
