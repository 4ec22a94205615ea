#include "core/text/NumberCache.h"

#include <cmath>

#include "core/text/DecimalText.h"
#include "core/text/TextMemo.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {

// Each row is written as an exact literal: multiplying by 1000 row after row
// drifts away from the nearest double of 10^(3n).
const std::array<NumberAbbrev, 21> kNumberFormats = {{
    {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},  {1e15, "Qa"}, {1e18, "Qi"},
    {1e21, "Sx"}, {1e24, "Sp"}, {1e27, "Oc"}, {1e30, "No"}, {1e33, "De"}, {1e36, "Un"},
    {1e39, "Du"}, {1e42, "Tr"}, {1e45, "Qu"}, {1e48, "Qd"}, {1e51, "sd"}, {1e54, "Sd"},
    {1e57, "Od"}, {1e60, "Nd"}, {1e63, "V"},
}};

TextMemo& Memo() {
  static TextMemo memo(NumberCache::kMemoGenerationCapacity);
  return memo;
}

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(30);
    return text;
  }();
  return builder;
}

const bool registered = Platform::StaticRegistry::Register(&NumberCache::ResetStatics);

const char* NonFiniteText(double number) {
  if (std::isnan(number)) return "NaN";
  return number > 0 ? "Infinity" : "-Infinity";
}

// The text of a number of magnitude 1000 or more whose magnitude cut to five
// significant digits is `key`.
std::string Abbreviate(double number, double key) {
  const NumberAbbrev* row = &kNumberFormats.front();
  for (auto it = kNumberFormats.rbegin(); it != kNumberFormats.rend(); ++it) {
    if (it->number <= key) {
      row = &*it;
      break;
    }
  }
  // Two decimals, halves to even on the binary value.
  const double mantissa = std::nearbyint(number / row->number * 100.0) / 100.0;
  std::string text;
  DecimalText::AppendGeneral15(text, mantissa);
  text += row->abbrev;
  return text;
}

}  // namespace

const std::array<NumberAbbrev, 21>& NumberCache::numberFormats() { return kNumberFormats; }

double NumberCache::TruncateToSignificantDigits(double d, std::int32_t digits) {
  if (d == 0) return 0;
  const double scale =
      std::pow(10.0, std::floor(std::log10(std::fabs(d))) + 1.0 - static_cast<double>(digits));
  return scale * std::trunc(d / scale);
}

const std::string& NumberCache::GetTwoDecimalNumberFormatStringBuilder(double number,
                                                                       std::int32_t decimalSpace) {
  std::string& builder = Builder();
  builder.clear();
  if (!std::isfinite(number)) {
    builder += NonFiniteText(number);
    return builder;
  }
  if (number == 0) {
    builder += '0';
    return builder;
  }
  TextMemo& memo = Memo();
  if (number > -1000 && number < 1000) {
    if (const auto text = memo.Find(number)) {
      builder += *text;
      return builder;
    }
    std::string text;
    DecimalText::AppendFixedHalfAway(text, number, decimalSpace == 4 ? 4 : 2, false);
    builder += memo.Insert(number, std::move(text));
    return builder;
  }
  const double magnitudeKey = TruncateToSignificantDigits(std::fabs(number), 5);
  const double key = number < 0 ? -magnitudeKey : magnitudeKey;
  if (const auto text = memo.Find(key)) {
    builder += *text;
    return builder;
  }
  builder += memo.Insert(key, Abbreviate(number, magnitudeKey));
  return builder;
}

const std::string& NumberCache::GetTwoDecimalNumberFormatStringBuilder(float number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

const std::string& NumberCache::GetTwoDecimalNumberFormatStringBuilder(std::int32_t number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

const std::string& NumberCache::GetTwoDecimalNumberFormatStringBuilder(std::int64_t number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

std::string NumberCache::GetTwoDecimalNumberFormat(double number) {
  return GetTwoDecimalNumberFormatStringBuilder(number, 2);
}

std::string NumberCache::GetTwoDecimalNumberFormat(float number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

std::string NumberCache::GetTwoDecimalNumberFormat(std::int32_t number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

std::size_t NumberCache::MemoSize() { return Memo().Size(); }

std::size_t NumberCache::MemoCapacity() { return Memo().Capacity(); }

void NumberCache::ResetStatics() {
  Memo().Clear();
  Builder().clear();
}

}  // namespace Core
