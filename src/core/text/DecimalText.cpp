#include "core/text/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Core {
namespace {

constexpr int kSignificantDigits = 15;

// |x| as 15 significant decimal digits d[0..15) and the exponent of d[0]:
// |x| ~ d0.d1d2...d14 × 10^exponent. Zero gives all zero digits and exponent 0.
struct Digits {
  std::array<char, kSignificantDigits> d{};
  int exponent = 0;
};

Digits ToDigits(double x) {
  Digits digits;
  digits.d.fill('0');
  const double magnitude = std::fabs(x);
  if (magnitude == 0) return digits;
  // "d.dddddddddddddde±XX": std::to_chars ignores the locale and rounds correctly.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const char* p = buffer.data();
  digits.d[0] = *p++;
  ++p;  // the point
  for (int i = 1; i < kSignificantDigits; ++i) digits.d[i] = *p++;
  ++p;  // 'e'
  const bool negative = *p == '-';
  ++p;
  int exponent = 0;
  std::from_chars(p, result.ptr, exponent);
  digits.exponent = negative ? -exponent : exponent;
  return digits;
}

// Adds one unit at position `last` of a digit string (no overflow: the caller
// leaves a leading zero).
void IncrementAt(std::string& digits, std::size_t last) {
  for (std::size_t i = last + 1; i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return;
    }
  }
}

}  // namespace

void DecimalText::AppendFixedHalfAway(std::string& out, double x, int maxDecimals,
                                      bool zeroBeforePoint) {
  const Digits digits = ToDigits(x);
  // Below half a unit of the last decimal: rounds to zero.
  if (digits.exponent < -maxDecimals - 1) {
    if (zeroBeforePoint) out += '0';
    return;
  }
  // Lay the digits out with at least two integer places (the first one a zero kept
  // free for a carry), then `integerDigits` integer places followed by decimals.
  // The scratch text is reused so that a call does not allocate.
  thread_local std::string laid;
  laid.clear();
  int integerDigits = digits.exponent + 1;
  const int leadingZeros = integerDigits < 1 ? 1 - integerDigits : 0;
  laid.append(static_cast<std::size_t>(leadingZeros) + 1, '0');
  laid.append(digits.d.data(), digits.d.size());
  integerDigits += leadingZeros + 1;
  if (laid.size() < static_cast<std::size_t>(integerDigits)) {
    laid.append(static_cast<std::size_t>(integerDigits) - laid.size(), '0');
  }

  const int keep = integerDigits + maxDecimals;
  if (keep < static_cast<int>(laid.size())) {
    const bool roundUp = laid[static_cast<std::size_t>(keep)] >= '5';
    laid.resize(static_cast<std::size_t>(keep));
    if (roundUp) IncrementAt(laid, static_cast<std::size_t>(keep - 1));
  }

  std::size_t intStart = 0;
  const auto intEnd = static_cast<std::size_t>(integerDigits);
  while (intStart < intEnd && laid[intStart] == '0') ++intStart;
  std::size_t fracEnd = laid.size();
  while (fracEnd > intEnd && laid[fracEnd - 1] == '0') --fracEnd;

  const bool hasInteger = intStart < intEnd;
  const bool hasFraction = fracEnd > intEnd;
  if (!hasInteger && !hasFraction) {
    if (zeroBeforePoint) out += '0';
    return;
  }
  if (std::signbit(x)) out += '-';
  if (hasInteger) {
    out.append(laid, intStart, intEnd - intStart);
  } else if (zeroBeforePoint) {
    out += '0';
  }
  if (hasFraction) {
    out += '.';
    out.append(laid, intEnd, fracEnd - intEnd);
  }
}

void DecimalText::AppendGeneral15(std::string& out, double x) {
  const Digits digits = ToDigits(x);
  int significant = kSignificantDigits;
  while (significant > 1 && digits.d[static_cast<std::size_t>(significant - 1)] == '0') {
    --significant;
  }
  if (std::signbit(x) && x != 0) out += '-';
  if (digits.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-digits.exponent - 1), '0');
    out.append(digits.d.data(), static_cast<std::size_t>(significant));
    return;
  }
  const int integerDigits = digits.exponent + 1;
  if (significant <= integerDigits) {
    out.append(digits.d.data(), static_cast<std::size_t>(significant));
    out.append(static_cast<std::size_t>(integerDigits - significant), '0');
  } else {
    out.append(digits.d.data(), static_cast<std::size_t>(integerDigits));
    out += '.';
    out.append(digits.d.data() + integerDigits,
               static_cast<std::size_t>(significant - integerDigits));
  }
}

void DecimalText::AppendScientific(std::string& out, double x) {
  const Digits digits = ToDigits(x);
  // Three significant digits, halves away from zero; a carry out of the first
  // digit moves the exponent up ("9.995E05" becomes "1E06").
  std::string mantissa = "0";
  mantissa.append(digits.d.data(), 3);
  if (digits.d[3] >= '5') IncrementAt(mantissa, 3);
  int exponent = digits.exponent;
  std::size_t first = 1;
  if (mantissa[0] != '0') {
    first = 0;
    ++exponent;
  }
  std::size_t end = first + 3;
  while (end > first + 1 && mantissa[end - 1] == '0') --end;

  if (std::signbit(x) && x != 0) out += '-';
  out += mantissa[first];
  if (end > first + 1) {
    out += '.';
    out.append(mantissa, first + 1, end - first - 1);
  }
  out += 'E';
  if (exponent < 0) out += '-';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  std::array<char, 8> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
  out.append(buffer.data(), result.ptr);
}

}  // namespace Core
