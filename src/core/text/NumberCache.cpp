#include "core/text/NumberCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

const bool registered = Platform::StaticRegistry::Register(&NumberCache::ResetStatics);

// NaN is tested first because it fails every comparison and would otherwise come out as
// "-Infinity".
const char* NonFiniteText(double number) {
  if (std::isnan(number)) return "NaN";
  return number > 0 ? "Infinity" : "-Infinity";
}

// The row of the suffix table for a number of magnitude 1000 or more whose magnitude
// cut to five significant digits is `key`.
std::size_t RowOf(double key) {
  for (std::size_t row = kNumberFormats.size(); row-- > 0;) {
    if (kNumberFormats[row].number <= key) return row;
  }
  return 0;
}

// The text of a number of magnitude 1000 or more written with suffix row `row`.
void AppendAbbreviated(std::string& out, double number, std::size_t row) {
  // Two decimals, halves to even on the binary value.
  const double mantissa = std::nearbyint(number / kNumberFormats[row].number * 100.0) / 100.0;
  DecimalText::AppendGeneral15(out, mantissa);
  out += kNumberFormats[row].abbrev;
}

std::string Abbreviate(double number, double key) {
  std::string text;
  AppendAbbreviated(text, number, RowOf(key));
  return text;
}

// From this key up the mantissa can grow past what the memo keeps, so such texts are
// written at once and remembered only when short enough (TextMemo::Insert).
constexpr double kWrittenAtOnceFrom = 1e66;

// Recipe styles: 2 or 4 decimals below 1000; kAbbreviated from 1000 up.
constexpr std::uint8_t kAbbreviated = 100;

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The text of a recipe. From 1000 up the suffix row comes from the number's key:
// `magnitudeKey` when it is the key of `known`, else worked out again.
void AppendRecipe(std::string& out, double number, std::uint8_t style, double known = 0,
                  double magnitudeKey = 0) {
  if (style != kAbbreviated) {
    DecimalText::AppendFixedHalfAway(out, number, style, false);
    return;
  }
  if (!SameBits(number, known)) {
    magnitudeKey = NumberCache::TruncateToSignificantDigits(std::fabs(number), 5);
  }
  AppendAbbreviated(out, number, RowOf(magnitudeKey));
}

// The noted entry's text, written into it first if it holds a recipe; the number
// asked for and its key as AppendRecipe takes them.
std::string TextOf(TextMemo::Entry entry, double number = 0, double magnitudeKey = 0) {
  if (entry.written()) return std::string(entry.text());
  const TextMemo::Recipe recipe = entry.recipe();
  std::string text;
  AppendRecipe(text, recipe.number, recipe.style, number, magnitudeKey);
  entry.Write(text);
  return text;
}

}  // namespace

const std::array<NumberAbbrev, 21>& NumberCache::numberFormats() { return kNumberFormats; }

double NumberCache::TruncateToSignificantDigits(double d, std::int32_t digits) {
  // log10 of zero is minus infinity, which would make the scale zero and the division meaningless.
  if (d == 0) return 0;
  // The scale is the place value of the last digit kept: 1234567 with 5 digits gives 10^(6+1-5) =
  // 100, and the result is 1234500.
  const double scale =
      std::pow(10.0, std::floor(std::log10(std::fabs(d))) + 1.0 - static_cast<double>(digits));
  return scale * std::trunc(d / scale);
}

NumberText NumberCache::Note(double number, std::int32_t decimalSpace) {
  NumberText noted;
  noted.noted_ = number;
  noted.notedDecimals_ = static_cast<std::int8_t>(decimalSpace == 4 ? 4 : 2);
  const auto written = [&noted](std::string_view text) {
    noted.written_ = true;
    noted.length_ = static_cast<std::uint8_t>(std::min(text.size(), noted.text_.size()));
    if (noted.length_ != 0) std::memcpy(noted.text_.data(), text.data(), noted.length_);
  };
  const auto noteIn = [&noted](TextMemo& memo, double key, TextMemo::Recipe recipe) {
    const TextMemo::Entry entry = memo.Note(key, recipe);
    if (entry.written()) {
      noted.written_ = true;
      noted.length_ = static_cast<std::uint8_t>(entry.text().size());
      if (noted.length_ != 0) std::memcpy(noted.text_.data(), entry.text().data(), noted.length_);
    } else {
      noted.written_ = false;
      noted.number_ = entry.recipe().number;
      noted.style_ = entry.recipe().style;
    }
    noted.inMemo_ = true;
    noted.epoch_ = memo.Epoch();
  };
  if (!std::isfinite(number)) {
    written(NonFiniteText(number));
    return noted;
  }
  if (number == 0) {
    written("0");
    return noted;
  }
  TextMemo& memo = Memo();
  if (number > -1000 && number < 1000) {
    noteIn(memo, number, {number, static_cast<std::uint8_t>(noted.notedDecimals_)});
    return noted;
  }
  const double magnitudeKey = TruncateToSignificantDigits(std::fabs(number), 5);
  const double key = number < 0 ? -magnitudeKey : magnitudeKey;
  noted.magnitudeKey_ = magnitudeKey;
  if (magnitudeKey < kWrittenAtOnceFrom) {
    noteIn(memo, key, {number, kAbbreviated});
    return noted;
  }
  // Written at once, as a text that may be too long for the memo.
  if (const auto found = memo.Find(key)) {
    written(*found);
  } else {
    const std::string_view text = memo.Insert(key, Abbreviate(number, magnitudeKey));
    if (text.size() > TextMemo::kMaxText) {
      // Not remembered: kept as a recipe of its own, which writes it again.
      noted.written_ = false;
      noted.number_ = number;
      noted.style_ = kAbbreviated;
      return noted;
    }
    written(text);
  }
  noted.inMemo_ = true;
  noted.epoch_ = memo.Epoch();
  return noted;
}

bool NumberCache::Renote(NumberText& text, double number, std::int32_t decimalSpace) {
  const auto decimals = static_cast<std::int8_t>(decimalSpace == 4 ? 4 : 2);
  if (text.notedDecimals_ == decimals &&
      std::bit_cast<std::uint64_t>(text.noted_) == std::bit_cast<std::uint64_t>(number) &&
      (!text.inMemo_ || text.epoch_ == Memo().Epoch())) {
    return false;
  }
  const NumberText noted = Note(number, decimalSpace);
  const bool changed = !noted.SameText(text);
  text = noted;
  return changed;
}

std::string NumberCache::GetTwoDecimalNumberFormatStringBuilder(double number,
                                                                std::int32_t decimalSpace) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  if (number == 0) return "0";
  TextMemo& memo = Memo();
  if (number > -1000 && number < 1000) {
    return TextOf(
        memo.Note(number, {number, static_cast<std::uint8_t>(decimalSpace == 4 ? 4 : 2)}));
  }
  const double magnitudeKey = TruncateToSignificantDigits(std::fabs(number), 5);
  const double key = number < 0 ? -magnitudeKey : magnitudeKey;
  if (magnitudeKey < kWrittenAtOnceFrom) {
    return TextOf(memo.Note(key, {number, kAbbreviated}), number, magnitudeKey);
  }
  if (const auto text = memo.Find(key)) return std::string(*text);
  return std::string(memo.Insert(key, Abbreviate(number, magnitudeKey)));
}

std::string NumberCache::GetTwoDecimalNumberFormatStringBuilder(float number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

std::string NumberCache::GetTwoDecimalNumberFormatStringBuilder(std::int32_t number) {
  return GetTwoDecimalNumberFormatStringBuilder(static_cast<double>(number), 2);
}

std::string NumberCache::GetTwoDecimalNumberFormatStringBuilder(std::int64_t number) {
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

void NumberText::AppendTo(std::string& out) const {
  if (written_) {
    out.append(text_.data(), length_);
  } else {
    AppendRecipe(out, number_, style_, noted_, magnitudeKey_);
  }
}

std::string NumberText::str() const {
  std::string text;
  AppendTo(text);
  return text;
}

bool NumberText::SameText(const NumberText& other) const {
  if (written_ != other.written_) return false;
  if (written_) {
    return std::string_view(text_.data(), length_) ==
           std::string_view(other.text_.data(), other.length_);
  }
  return style_ == other.style_ &&
         std::bit_cast<std::uint64_t>(number_) == std::bit_cast<std::uint64_t>(other.number_);
}

std::size_t NumberCache::MemoSize() { return Memo().Size(); }

std::size_t NumberCache::MemoCapacity() { return Memo().Capacity(); }

void NumberCache::ResetStatics() { Memo().Clear(); }

}  // namespace Core
