/*
 * Writes a number in fixed form below 1000 and with an exponent from there up, and keeps the texts
 * in one memo that all the overloads share. The float and integer forms widen to double and end in
 * the double form, which looks in the memo, writes the text on a miss and stores it. ResetStatics
 * empties that memo.
 */
#include "core/text/ScientificNotationNumberCache.h"

#include <cmath>

#include "core/text/DecimalText.h"
#include "core/text/NumberCache.h"
#include "core/text/TextMemo.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {

// Built on the first call, so it does not depend on the order in which static objects are
// initialized.
TextMemo& Memo() {
  static TextMemo memo(ScientificNotationNumberCache::kMemoGenerationCapacity);
  return memo;
}

const bool registered =
    Platform::StaticRegistry::Register(&ScientificNotationNumberCache::ResetStatics);

}  // namespace

double ScientificNotationNumberCache::TruncateToSignificantDigits(double d, std::int32_t digits) {
  return NumberCache::TruncateToSignificantDigits(d, digits);
}

std::string ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(double number) {
  // These return before the memo is touched: its keys must be finite, since it marks empty and
  // removed slots with NaN bit patterns.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  TextMemo& memo = Memo();
  const bool small = number < 1000;
  // 12345.6 and 12345.9 both get the key 12345, so the second is given the text written for the
  // first.
  const double key = small ? number : TruncateToSignificantDigits(number, 5);
  if (const auto text = memo.Find(key)) return std::string(*text);
  std::string text;
  if (small) {
    DecimalText::AppendFixedHalfAway(text, number, 2, true);
  } else {
    DecimalText::AppendScientific(text, number);
  }
  return std::string(memo.Insert(key, text));
}

std::string ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(float number) {
  return GetScientificNumberFormatStringBuilder(static_cast<double>(number));
}

std::string ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(
    std::int32_t number) {
  return GetScientificNumberFormatStringBuilder(static_cast<double>(number));
}

std::string ScientificNotationNumberCache::GetScientificFormat(double number) {
  return GetScientificNumberFormatStringBuilder(number);
}

std::string ScientificNotationNumberCache::GetScientificNumberFormat(float number) {
  return GetScientificNumberFormatStringBuilder(static_cast<double>(number));
}

std::string ScientificNotationNumberCache::GetScientificNumberFormat(std::int32_t number) {
  return GetScientificNumberFormatStringBuilder(static_cast<double>(number));
}

std::size_t ScientificNotationNumberCache::MemoSize() { return Memo().Size(); }

std::size_t ScientificNotationNumberCache::MemoCapacity() { return Memo().Capacity(); }

void ScientificNotationNumberCache::ResetStatics() { Memo().Clear(); }

}  // namespace Core
