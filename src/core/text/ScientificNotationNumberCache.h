#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Core {

// Scientific number text: below 1000 (every negative number included) at most two
// decimals with the zero before the point kept ("0.5"); from 1000 up a mantissa with
// at most two decimals and an exponent ("1.23E04").
//
// Texts are remembered below 1000 per exact value and from 1000 up per the number
// cut to five significant digits, in a bounded memo of its own. Not-a-number and the
// infinities write "NaN", "Infinity" and "-Infinity" and are not remembered.
//
// Each call returns its text as a string of its own. Main thread only.
class ScientificNotationNumberCache {
 public:
  static constexpr std::size_t kMemoGenerationCapacity = 1024;
  static inline const std::string scientificNumberFormat = "{0:#.##E00}";

  static std::string GetScientificNumberFormatStringBuilder(double number);
  static std::string GetScientificNumberFormatStringBuilder(float number);
  static std::string GetScientificNumberFormatStringBuilder(std::int32_t number);

  static std::string GetScientificFormat(double number);
  static std::string GetScientificNumberFormat(float number);
  static std::string GetScientificNumberFormat(std::int32_t number);

  // d cut to `digits` significant digits, toward zero; 0 gives 0.
  static double TruncateToSignificantDigits(double d, std::int32_t digits);

  static std::size_t MemoSize();
  static std::size_t MemoCapacity();
  static void ResetStatics();
};

}  // namespace Core
