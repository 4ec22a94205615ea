#pragma once

namespace Assets::Scripts::Controllers::RoundControllers::Calculators {

// A percent chance against one whole-number draw from 0 to 99: it succeeds when the
// percentage is strictly greater than the draw. So 1 % succeeds only on 0, anything
// above 1 up to 2 on 0 and 1, and 100 or more always.
inline bool PercentChanceSucceeds(float percent, int draw) {
  return percent > static_cast<float>(draw);
}

}  // namespace Assets::Scripts::Controllers::RoundControllers::Calculators
