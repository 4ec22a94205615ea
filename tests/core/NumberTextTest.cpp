/*
 * Checks how numbers and durations become short display texts, and how the memos behind them
 * behave. NumberCache keeps its memo in static state, so a text can depend on earlier requests;
 * the table tests therefore call ResetStatics before each case, while the memo tests rely on the
 * order of requests. The largest test runs random requests against NumberCache and a plain
 * reference side by side, and both must see the same requests in the same order. The TextMemo
 * tests work on small memos of their own, and the duration table needs no reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/text/DecimalText.h"
#include "core/text/NumberCache.h"
#include "core/text/ScientificNotationNumberCache.h"
#include "core/text/TextController.h"
#include "core/text/TextMemo.h"

namespace {

using Core::DecimalText;
using Core::NumberCache;
using Core::NumberText;
using Core::ScientificNotationNumberCache;
using Core::TextController;
using Core::TextMemo;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct NumberCase {
  double number;
  int decimals;
  const char* text;
};

// Each case starts from an empty memo.
TEST(NumberCacheTest, WritesEachNumberExactly) {
  // Below 1000 a number is rounded half away from zero and loses its leading zero, so 0.004 leaves
  // no digits and gives an empty text, while an exact 0 gives "0". From 1000 up it is divided by
  // its suffix row and rounded half to even: 12345 / 1000 * 100 = 1234.5, which becomes 1234 and
  // then 12.34K. The row is picked before rounding, so 999995 becomes 1000K and not 1M.
  const NumberCase cases[] = {
      {0, 2, "0"},
      {-0.0, 2, "0"},
      {0.5, 2, ".5"},
      {-0.5, 2, "-.5"},
      {1.5, 2, "1.5"},
      {100, 2, "100"},
      {12.345, 2, "12.35"},
      {1.005, 2, "1.01"},  // halves away after 15 digits, though the double is below
      {0.125, 2, ".13"},
      {-0.125, 2, "-.13"},
      {999.995, 2, "1000"},
      {999.994, 2, "999.99"},
      {0.004, 2, ""},
      {-0.004, 2, ""},
      {1e-300, 4, ""},
      {0.01234, 4, ".0123"},
      {0.00005, 4, ".0001"},
      {-250, 2, "-250"},
      {999.99999, 4, "1000"},
      {1000, 2, "1K"},
      {1125, 2, "1.12K"},  // 112.5: halves to even
      {1135, 2, "1.14K"},
      {12345, 2, "12.34K"},
      {123456, 2, "123.46K"},  // the mantissa comes from the number, not its key
      {999994, 2, "999.99K"},
      {999995, 2, "1000K"},
      {999999999, 2, "1000M"},
      {1234567, 2, "1.23M"},
      {1000, 4, "1K"},
      {-1500, 2, "-1.5K"},
      {-999995, 2, "-1000K"},
      {5e54, 2, "5Sd"},
      {5e51, 2, "5sd"},
      {1e63, 2, "1V"},
      {1e66, 2, "1000V"},
      {1e60, 2, "1000Od"},  // cut to five digits, 10^60 lands just below its row
      {1e80, 2, "100000000000000000V"},
      {kNaN, 2, "NaN"},
      {kInf, 2, "Infinity"},
      {-kInf, 2, "-Infinity"},
  };
  for (const auto& c : cases) {
    // Without the reset a case could get its neighbour's text: 999994 and 999995 both cut to the
    // key 999990.
    NumberCache::ResetStatics();
    EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(c.number, c.decimals), c.text)
        << c.number << " with " << c.decimals << " decimals";
  }
}

TEST(NumberCacheTest, EverySuffixRow) {
  const auto& rows = NumberCache::numberFormats();
  ASSERT_EQ(rows.size(), 21u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    // Row n stands for 10^(3(n+1)): row 0 is 1000, row 16 is 10^51 and row 20 is 10^63.
    const double row = std::pow(10.0, 3.0 * static_cast<double>(n + 1));
    EXPECT_EQ(rows[n].number, row) << n;
    NumberCache::ResetStatics();
    EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(1.5 * row), "1.5" + rows[n].abbrev);
  }
  // These two suffixes differ only in case, so swapping the rows would be easy to miss.
  EXPECT_EQ(rows[16].abbrev, "sd");
  EXPECT_EQ(rows[17].abbrev, "Sd");
}

TEST(NumberCacheTest, OverloadsWidenAndUseTwoDecimals) {
  // 0.1f widens to about 0.1000000015, and the two decimals must hide that tail.
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(0.1f), ".1");
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(std::int32_t{-12345}), "-12.34K");
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(std::int64_t{5000000000}), "5B");
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(2.25f), "2.25");
  // The cut goes toward zero and never rounds: 123456 keeps 12345 and fills up with a zero.
  EXPECT_EQ(NumberCache::TruncateToSignificantDigits(123456, 5), 123450);
  EXPECT_EQ(NumberCache::TruncateToSignificantDigits(-123456, 5), -123450);
  EXPECT_EQ(NumberCache::TruncateToSignificantDigits(0, 5), 0);
}

TEST(NumberCacheTest, FirstRequestOfAKeyWins) {
  // Both numbers cut to the key 100000. Alone, 100004 gives 10000.4, rounded to 100K, and 100006
  // gives 10000.6, rounded to 100.01K; whichever is asked first leaves its text for the other.
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(100004.0), "100K");
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(100006.0), "100K");
  NumberCache::ResetStatics();
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(100006.0), "100.01K");
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(100004.0), "100.01K");

  // Below 1000 one memo serves both precisions.
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(0.12345, 4), ".1235");
  // Asked alone with two decimals this would be .12; the four-decimal text noted just before is
  // returned instead.
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(0.12345, 2), ".1235");
  // Non-finite numbers are never remembered.
  const auto before = NumberCache::MemoSize();
  NumberCache::GetTwoDecimalNumberFormat(kNaN);
  NumberCache::GetTwoDecimalNumberFormat(kInf);
  EXPECT_EQ(NumberCache::MemoSize(), before);
}

TEST(NumberCacheTest, MemoStaysBoundedAndAgreesWithFreshTexts) {
  std::vector<double> sample;
  std::vector<std::string> fresh;
  // The steps keep the sample numbers on separate keys: keys between 100000 and 999999 are 10
  // apart and the samples there 1234.5. If two shared a key, the later one would get the earlier
  // one's text in the passes below and differ from its fresh text.
  for (int i = 0; i < 200; ++i) {
    sample.push_back(i * 4.99 - 500);
    sample.push_back(1e5 + i * 1234.5);
  }
  for (double x : sample) {
    NumberCache::ResetStatics();
    fresh.push_back(NumberCache::GetTwoDecimalNumberFormat(x));
  }
  NumberCache::ResetStatics();
  for (int i = 0; i < 1000000; ++i) {
    // Odd steps stay below 1000 (999999 * 0.000999 is about 998.999), where each number is its own
    // key; even steps climb from 100000 to about 10.1 million. This floods both kinds of key, so
    // the sample texts must be made again afterwards.
    NumberCache::GetTwoDecimalNumberFormatStringBuilder(i % 2 ? i * 0.000999 : 1e5 + i * 10.0);
    ASSERT_LE(NumberCache::MemoSize(), NumberCache::MemoCapacity());
  }
  for (int pass = 0; pass < 2; ++pass) {  // once evicted, once remembered
    for (std::size_t i = 0; i < sample.size(); ++i) {
      EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormat(sample[i]), fresh[i]) << sample[i];
    }
  }
}

// The abbreviated number text made the plain way, as a reference: every request looks
// its key up in a memo of its own and, when it is new, writes its text at once.
class EagerNumberTexts {
 public:
  // NaN, infinities and zero are answered before the memo is touched, so they never take an entry.
  // Numbers strictly between -1000 and 1000 use themselves as key, without the decimals, which is
  // why the first precision asked for stays.
  std::string Get(double number, int decimalSpace) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";
    if (number > -1000 && number < 1000) {
      if (const auto text = memo_.Find(number)) return std::string(*text);
      std::string text;
      DecimalText::AppendFixedHalfAway(text, number, decimalSpace == 4 ? 4 : 2, false);
      return std::string(memo_.Insert(number, text));
    }
    // The sign is put back after the cut, so 12345 and -12345 have separate entries.
    const double magnitudeKey = NumberCache::TruncateToSignificantDigits(std::fabs(number), 5);
    const double key = number < 0 ? -magnitudeKey : magnitudeKey;
    if (const auto text = memo_.Find(key)) return std::string(*text);
    const auto& rows = NumberCache::numberFormats();
    std::size_t row = 0;
    // Walks down from the largest row to the first that fits the key; the test before the
    // decrement lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = rows.size(); i-- > 0;) {
      if (rows[i].number <= magnitudeKey) {
        row = i;
        break;
      }
    }
    std::string text;
    // Divides the number itself, not its key, and nearbyint rounds halves to even in the default
    // rounding mode: 1125 gives 112.5, then 112, then 1.12K.
    DecimalText::AppendGeneral15(text, std::nearbyint(number / rows[row].number * 100.0) / 100.0);
    text += rows[row].abbrev;
    return std::string(memo_.Insert(key, text));
  }
  void Clear() { memo_.Clear(); }
  std::size_t Size() const { return memo_.Size(); }

 private:
  // Must have the capacity NumberCache uses: the comparison needs both memos to forget the same
  // keys at the same request.
  TextMemo memo_{NumberCache::kMemoGenerationCapacity};
};

// Numbers whose texts depend on who asked first: values below 1000 asked with two and
// with four decimals, numbers from 1000 up that share a five-digit key but round
// differently (1225 and 1225.5 give 1.22K and 1.23K), numbers too large for the memo,
// and numbers never remembered. Enough keys that the memo's generations turn over
// many times, and each asked for again and again.
std::vector<double> CollidingNumbers(std::mt19937_64& random) {
  std::vector<double> numbers = {0, -0.0, kNaN, kInf, -kInf, 1e66, 1e80, -1e90, 1e300};
  std::uniform_int_distribution<int> digits(10000, 99999);
  std::uniform_int_distribution<int> exponent(-1, 62);
  std::uniform_int_distribution<int> small(-999999, 999999);
  for (int i = 0; i < 1500; ++i) {
    // Gives values up to 999.999 either way; the next line stays within 0.1, where two and four
    // decimals usually give different texts.
    numbers.push_back(small(random) / 1000.0);
    numbers.push_back(small(random) / 1e7);
    const double key = digits(random) * std::pow(10.0, exponent(random));
    numbers.push_back(key);
    // Moves the number by less than half a unit of its fifth digit, 99999 to about 99999.49, so
    // the five leading digits stay the same while the rounded text may change.
    numbers.push_back(key * 1.0000049);
    numbers.push_back(-key * 1.0000051);
  }
  return numbers;
}

// Texts noted now and read later, and readouts renoted every step, against the plain
// texts of the same requests in the same order: every text is the one the plain
// request gave at its moment.
TEST(NumberCacheTest, NotedTextsReadLaterAreThePlainTextsOfTheirMoment) {
  NumberCache::ResetStatics();
  EagerNumberTexts plain;
  std::mt19937_64 random(20270105);
  const std::vector<double> numbers = CollidingNumbers(random);
  std::uniform_int_distribution<std::size_t> pick(0, numbers.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);

  struct Noted {
    NumberText text;
    std::string plain;
  };
  std::vector<Noted> waiting;  // noted, not read yet
  struct Readout {
    NumberText text;
    std::string plain;  // the plain text of the last renote
    double value = 0;
    int decimals = 2;
  };
  std::vector<Readout> readouts(8);
  for (std::size_t i = 0; i < readouts.size(); ++i) readouts[i].decimals = i % 2 ? 4 : 2;

  for (int step = 0; step < 60000; ++step) {
    // Out of 100 steps about 35 read at once, 25 note for later, 15 read an older note, 24 renote
    // a readout and 1 clears both memos. With nothing waiting, the share for older notes goes to
    // the readouts.
    const int what = percent(random);
    const double number = numbers[pick(random)];
    const int decimals = percent(random) < 50 ? 2 : 4;
    if (what < 35) {
      ASSERT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(number, decimals),
                plain.Get(number, decimals))
          << "step " << step << ": " << number;
    } else if (what < 60) {
      waiting.push_back({NumberCache::Note(number, decimals), plain.Get(number, decimals)});
    } else if (what < 75 && !waiting.empty()) {
      const std::size_t at = pick(random) % waiting.size();
      // The plain side makes no request here, so reading an old note must not add a memo entry
      // either, or the size check at the end of the step fails.
      ASSERT_EQ(waiting[at].text.str(), waiting[at].plain) << "step " << step;
      waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (what < 99) {
      // A readout's value holds still most of the time and now and then moves on.
      Readout& readout = readouts[pick(random) % readouts.size()];
      // Even an unchanged value is renoted, because its text can still change: its key may have
      // been forgotten and noted anew by another number since.
      if (percent(random) < 30) readout.value = number;
      const std::string before = readout.plain;
      const bool changed = NumberCache::Renote(readout.text, readout.value, readout.decimals);
      readout.plain = plain.Get(readout.value, readout.decimals);
      // Only one direction is checked: false promises the same text, while true may come with an
      // equal one.
      if (!changed) {
        ASSERT_EQ(readout.plain, before) << "step " << step;
      }
      ASSERT_EQ(readout.text.str(), readout.plain) << "step " << step << ": " << readout.value;
    } else {
      // Texts in waiting outlive this reset and must still read as they did when noted.
      NumberCache::ResetStatics();
      plain.Clear();
    }
    ASSERT_EQ(NumberCache::MemoSize(), plain.Size()) << "step " << step;
  }
  for (const Noted& noted : waiting) EXPECT_EQ(noted.text.str(), noted.plain);
}

TEST(TextMemoTest, NotedEntriesKeepTheirFirstRecipeAndTurnOverAsTexts) {
  TextMemo memo(4);
  EXPECT_FALSE(memo.Note(1, {1.5, 2}).written());
  // The key is already noted, so the new recipe is ignored and the first one comes back.
  EXPECT_EQ(memo.Note(1, {1.7, 4}).recipe(), (TextMemo::Recipe{1.5, 2}));
  EXPECT_EQ(memo.Note(1, {}).Write("1.5"), "1.5");
  EXPECT_EQ(memo.Note(1, {}).text(), "1.5");
  const std::uint64_t epoch = memo.Epoch();
  for (int i = 2; i < 100; ++i) {
    memo.Note(i, {static_cast<double>(i), 2});
    const TextMemo::Entry one = memo.Note(1, {});  // asked for all along: kept
    ASSERT_TRUE(one.written()) << i;
    EXPECT_EQ(one.text(), "1.5");
    ASSERT_LE(memo.Size(), memo.Capacity());
  }
  EXPECT_GT(memo.Epoch(), epoch);
  EXPECT_EQ(memo.Note(2, {9, 4}).recipe(), (TextMemo::Recipe{9, 4}));  // forgotten, noted anew
}

TEST(TextMemoTest, TextsInUseSurviveGenerationChanges) {
  TextMemo memo(4);
  memo.Insert(1, "one");
  for (int i = 2; i < 100; ++i) {
    memo.Insert(i, std::to_string(i));
    // Finding the key after every insert is what keeps it; key 2 is never asked for again and is
    // gone at the end.
    ASSERT_TRUE(memo.Find(1)) << i;  // asked for all along: kept
    EXPECT_EQ(*memo.Find(1), "one");
    ASSERT_LE(memo.Size(), memo.Capacity());
  }
  EXPECT_FALSE(memo.Find(2));
}

TEST(ScientificNotationNumberCacheTest, WritesEachNumberExactly) {
  // Unlike the abbreviated texts, these keep the leading zero and write -0.004 as "0". The
  // exponent has at least two digits, rounding can raise it (999999 becomes 1E06), and negative
  // numbers stay in plain form.
  const std::pair<double, const char*> cases[] = {
      {999, "999"},           {0.5, "0.5"},       {0, "0"},           {-0.004, "0"},
      {-0.5, "-0.5"},         {1.005, "1.01"},    {999.995, "1000"},  {1000, "1E03"},
      {1500, "1.5E03"},       {12345, "1.23E04"}, {999999, "1E06"},   {1.2e100, "1.2E100"},
      {-1234567, "-1234567"}, {kNaN, "NaN"},      {kInf, "Infinity"}, {-kInf, "-Infinity"},
  };
  for (const auto& [number, text] : cases) {
    ScientificNotationNumberCache::ResetStatics();
    EXPECT_EQ(ScientificNotationNumberCache::GetScientificFormat(number), text) << number;
  }
  EXPECT_EQ(ScientificNotationNumberCache::GetScientificNumberFormat(2500), "2.5E03");
  EXPECT_EQ(ScientificNotationNumberCache::GetScientificNumberFormat(0.25f), "0.25");
}

TEST(TextControllerTest, GetTimeWritesEachDurationExactly) {
  // Durations are rounded to whole milliseconds before they are split: 59.9996 becomes 60000 ms
  // and so 1m:0s, while 59.9994 becomes 59999 ms and shows 59s. Below one second three decimals
  // are written; from there on the milliseconds are dropped. Once a larger unit appears, all
  // smaller ones follow, even when they are zero.
  const std::pair<double, const char*> cases[] = {
      {0, "0.000<size=75%>s</size>"},
      {0.05, "0.050<size=75%>s</size>"},
      {0.5, "0.500<size=75%>s</size>"},
      {0.0004, "0.000<size=75%>s</size>"},
      {0.0005, "0.001<size=75%>s</size>"},
      {0.9994, "0.999<size=75%>s</size>"},
      {1, "1<size=75%>s</size>"},
      {15, "15<size=75%>s</size>"},
      {59.9994, "59<size=75%>s</size>"},
      {59.9996, "1<size=75%>m</size>:0<size=75%>s</size>"},
      {60, "1<size=75%>m</size>:0<size=75%>s</size>"},
      {121, "2<size=75%>m</size>:1<size=75%>s</size>"},
      {3599.999, "59<size=75%>m</size>:59<size=75%>s</size>"},
      {3600, "1<size=75%>h</size>:0<size=75%>m</size>:0<size=75%>s</size>"},
      {86399.999, "23<size=75%>h</size>:59<size=75%>m</size>:59<size=75%>s</size>"},
      {86400, "1<size=75%>d</size>:0<size=75%>h</size>:0<size=75%>m</size>:0<size=75%>s</size>"},
      {90061, "1<size=75%>d</size>:1<size=75%>h</size>:1<size=75%>m</size>:1<size=75%>s</size>"},
      {400 * 86400.0,
       "400<size=75%>d</size>:0<size=75%>h</size>:0<size=75%>m</size>:0<size=75%>s</size>"},
      // Negative and not-a-number durations write as zero; huge ones stop at 2^62 ms.
      {-0.5, "0.000<size=75%>s</size>"},
      {-90061, "0.000<size=75%>s</size>"},
      {kNaN, "0.000<size=75%>s</size>"},
      {kInf,
       "53375995583<size=75%>d</size>:15<size=75%>h</size>:36<size=75%>m</size>:27<size=75%>s</"
       "size>"},
      {1e300,
       "53375995583<size=75%>d</size>:15<size=75%>h</size>:36<size=75%>m</size>:27<size=75%>s</"
       "size>"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(TextController::GetTime(seconds), text) << seconds;
  }
}

}  // namespace
