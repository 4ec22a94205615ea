#pragma once

#include <cfloat>
#include <cmath>

namespace Core {

// An amount plus a change, held to finite numbers so that the save record can
// always be written: an overflow stops at the largest finite value of its sign, and
// a change that is not a number (NaN, or infinities that cancel) leaves the amount
// as it is.
inline double FiniteSum(double amount, double change) {
  const double sum = amount + change;
  if (std::isfinite(sum)) return sum;
  if (std::isnan(sum)) return std::isfinite(amount) ? amount : 0.0;
  return sum > 0 ? DBL_MAX : -DBL_MAX;
}

}  // namespace Core
