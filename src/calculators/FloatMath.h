#pragma once

#include <cmath>

namespace Calculators {

// Exact-precision helpers shared by every game value. Effect values are computed in
// single precision, prices in double; the whole build runs with -ffp-contract=off so
// that no product and sum is fused.

// a raised to b in single precision: the double power rounded once to float.
// (std::pow(float, int) would return a double; powf can be one ulp off.)
inline float Pow32(float a, float b) {
  return static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b)));
}

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14), in the
// default rounding mode, which the game never changes. std::round would round halves
// away from zero.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

// A price or amount that can be taken from a wallet: finite and not negative.
inline bool IsSpendableAmount(double amount) { return std::isfinite(amount) && amount >= 0.0; }

}  // namespace Calculators
