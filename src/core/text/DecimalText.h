#pragma once

#include <string>

namespace Core {

// Locale-free decimal writers shared by the number texts. Every writer first takes
// the number to 15 significant digits (correctly rounded) and then works on those
// decimal digits. The callers pass finite numbers only.
class DecimalText {
 public:
  // Custom format "#.##" (maxDecimals 2) or "#.####" (4), or "0.##" when
  // zeroBeforePoint: at most maxDecimals decimals with halves away from zero,
  // trailing zeros and a bare point dropped, no group separators. Without
  // zeroBeforePoint a zero integer part is not written (".5"), and a number that
  // rounds to zero writes nothing at all; with it, such a number writes "0". A
  // number that rounds to zero never gets a minus sign.
  static void AppendFixedHalfAway(std::string& out, double x, int maxDecimals,
                                  bool zeroBeforePoint);

  // Shortest general form of up to 15 significant digits, trailing zeros dropped,
  // always in fixed notation (no exponent, however large).
  static void AppendGeneral15(std::string& out, double x);

  // Custom format "#.##E00": a mantissa from 1 to below 10 with at most two
  // decimals (halves away from zero, trailing zeros and a bare point dropped), then
  // "E" and the decimal exponent with at least two digits, a minus sign only when
  // negative.
  static void AppendScientific(std::string& out, double x);
};

}  // namespace Core
