#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/NumberAbbrev.h"

namespace Core {

// One abbreviated number text as the memo settled it when the number was noted
// (NumberCache::Note), written only when it is appended: the memo did its bookkeeping
// at the note, so the text is the one GetTwoDecimalNumberFormat gave at that moment,
// however much later it is read.
class NumberText {
 public:
  void AppendTo(std::string& out) const;
  std::string str() const;
  // Same text (two notes with the same recipe, or the same written text).
  bool SameText(const NumberText& other) const;

 private:
  friend class NumberCache;
  // What was noted, for NumberCache::Renote.
  double noted_ = 0;
  std::int8_t notedDecimals_ = -1;  // -1: nothing noted yet
  bool inMemo_ = false;             // the note left the key in the memo's current generation
  std::uint64_t epoch_ = 0;         // the memo's epoch after the note
  // The text: written (text_), or the recipe that makes it.
  bool written_ = true;
  std::uint8_t style_ = 0;
  std::uint8_t length_ = 0;
  double number_ = 0;
  double magnitudeKey_ = 0;  // of noted_, from 1000 up
  std::array<char, 23> text_{};
};

// Abbreviated number text: up to two (or four) decimals below 1000 in magnitude,
// from 1000 up a mantissa with two decimals and a suffix ("1.23M").
//
// Texts are remembered: below 1000 per exact value, from 1000 up per the number cut
// to five significant digits, so every number sharing those digits shows the text of
// the first one asked for. One memo serves both precisions. The memo is bounded (see
// TextMemo).
//
// Not-a-number writes "NaN" and the infinities "Infinity" and "-Infinity"; these
// are not remembered. A negative number that rounds to zero below 1000 writes
// nothing, as a positive one does.
//
// Each call returns its text as a string of its own. Main thread only.
class NumberCache {
 public:
  static constexpr std::size_t kMemoGenerationCapacity = 1024;

  static const std::array<NumberAbbrev, 21>& numberFormats();

  // decimalSpace 4 writes up to four decimals below 1000; any other value two.
  static std::string GetTwoDecimalNumberFormatStringBuilder(double number,
                                                            std::int32_t decimalSpace = 2);
  static std::string GetTwoDecimalNumberFormatStringBuilder(float number);
  static std::string GetTwoDecimalNumberFormatStringBuilder(std::int32_t number);
  static std::string GetTwoDecimalNumberFormatStringBuilder(std::int64_t number);

  static std::string GetTwoDecimalNumberFormat(double number);
  static std::string GetTwoDecimalNumberFormat(float number);
  static std::string GetTwoDecimalNumberFormat(std::int32_t number);

  // The memo's bookkeeping of GetTwoDecimalNumberFormatStringBuilder(number,
  // decimalSpace) now, its text written when the result is appended.
  static NumberText Note(double number, std::int32_t decimalSpace = 2);
  // Notes `number` into `text` unless `text` holds a note of the same number and
  // precision that left the memo as it is still (then a note would change nothing and
  // give the same text). True when the text may have changed.
  static bool Renote(NumberText& text, double number, std::int32_t decimalSpace = 2);

  // d cut to `digits` significant digits, toward zero; 0 gives 0.
  static double TruncateToSignificantDigits(double d, std::int32_t digits);

  // Entries held by the memo (bounded by MemoCapacity).
  static std::size_t MemoSize();
  static std::size_t MemoCapacity();
  // Forgets every remembered text.
  static void ResetStatics();
};

}  // namespace Core
