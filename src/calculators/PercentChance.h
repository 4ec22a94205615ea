#pragma once

#include "platform/engine/Random.h"

namespace Calculators {

// A percent chance against one whole-number draw from 0 to 99: it succeeds when the
// percentage is strictly greater than the draw. So 1 % succeeds only on 0, anything
// above 1 up to 2 on 0 and 1, and 100 or more always.
inline bool PercentChanceSucceeds(float percent, int draw) {
  return percent > static_cast<float>(draw);
}

// Draws a whole number from 0 to 99 from the engine's random source, then tests the
// percentage read after the draw.
template <class ReadPercent>
bool CheckPercentChance(ReadPercent percent) {
  const int draw = Platform::Random::Range(0, 100);
  return PercentChanceSucceeds(percent(), draw);
}

}  // namespace Calculators
