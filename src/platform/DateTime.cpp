#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Platform {
namespace {

// A static inside a function is built on first use, so the clock can be read even while other
// globals are being initialized.
std::function<DateTime()>& ClockSource() {
  static std::function<DateTime()> source;
  return source;
}

// Seconds added to every reading of the clock (WallClock::Advance).
double& ClockOffset() {
  static double seconds = 0;
  return seconds;
}

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Howard Hinnant's algorithm, shifted from 1970-01-01 to 0001-01-01.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives (-1 - 399) / 400 = -1, where plain division would
  // give 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Years start in March here, which puts the leap day last. April 1 is month 1 of such a year:
  // (153 + 2) / 5 + 1 - 1 = 31, the days of March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  // For 0001-01-01 the day of the era is 306, and 306 - 719468 + 719162 = 0.
  return days1970 + 719162;
}

void CivilFromDays(std::int64_t days0001, std::int64_t& y, unsigned& m, unsigned& d) {
  const std::int64_t z = days0001 - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
  // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

}  // namespace

DateTime DateTime::UtcNow() { return WallClock::Now(); }

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Seconds outside the representable range (and NaN) give the nearest end.
  const double ticks = seconds * kTicksPerSecond;
  // Written as a negated comparison because NaN fails every ordering and so lands here. Both ends
  // are tested before llround, which keeps the conversion within 64 bits.
  if (!(ticks > -static_cast<double>(kUnixEpochTicks))) return MinValue();
  if (ticks >= static_cast<double>(kMaxTicks - kUnixEpochTicks)) return MaxValue();
  return DateTime{kUnixEpochTicks + static_cast<std::int64_t>(std::llround(ticks))};
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double offset = seconds * kTicksPerSecond;
  const double ticks = static_cast<double>(Ticks) + offset;
  if (!(ticks >= 0)) return MinValue();
  if (ticks >= static_cast<double>(kMaxTicks)) return MaxValue();
  // The offset is added in whole ticks: a double holds today's tick count only to 128
  // ticks, so adding through it would move every time by up to 6 microseconds.
  const std::int64_t sum = Ticks + static_cast<std::int64_t>(std::llround(offset));
  return DateTime{std::clamp<std::int64_t>(sum, 0, kMaxTicks)};
}

std::string DateTime::ToIsoString() const {
  // An instant outside the representable range is written as the nearest end, so
  // that the text always reads back.
  const std::int64_t ticks = std::clamp<std::int64_t>(Ticks, 0, kMaxTicks);
  const std::int64_t ticksPerDay = 86400 * kTicksPerSecond;
  const std::int64_t days = ticks / ticksPerDay;
  // The ticks left within the day are peeled off from hours down: 36,610,000,000 become 01:01:01
  // and no fraction.
  std::int64_t rest = ticks % ticksPerDay;
  std::int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  const auto hh = rest / (3600 * kTicksPerSecond);
  rest %= 3600 * kTicksPerSecond;
  const auto mm = rest / (60 * kTicksPerSecond);
  rest %= 60 * kTicksPerSecond;
  const auto ss = rest / kTicksPerSecond;
  const auto frac = rest % kTicksPerSecond;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ",
                static_cast<long long>(y), m, d, static_cast<long long>(hh),
                static_cast<long long>(mm), static_cast<long long>(ss),
                static_cast<long long>(frac));
  return buffer;
}

// Leaves `out` untouched unless the whole text is accepted. The two lambdas share the position i,
// and the first failed field ends the parse.
bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
  // Fixed places, digits only: no signs, blanks or short fields, so every text read
  // names an instant from the minimum to the maximum date and writes back as read.
  std::size_t i = 0;
  auto digits = [&](std::size_t count, int& value) {
    if (text.size() < i + count) return false;
    value = 0;
    for (std::size_t end = i + count; i < end; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  auto literal = [&](char c) {
    if (i >= text.size() || text[i] != c) return false;
    ++i;
    return true;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!digits(4, y) || !literal('-') || !digits(2, mo) || !literal('-') || !digits(2, d) ||
      !literal('T') || !digits(2, h) || !literal(':') || !digits(2, mi) || !literal(':') ||
      !digits(2, s)) {
    return false;
  }
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return false;
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // Runs after the month check, since the month indexes the table. February 29 passes in 2000 but
  // not in 1900.
  if (d > kDaysInMonth[mo - 1] + (mo == 2 && leap ? 1 : 0)) return false;
  std::int64_t frac = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    int count = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Digits beyond the seventh (below 100 ns) are dropped.
      if (count < 7) frac = frac * 10 + (text[i] - '0');
      ++count;
      ++i;
    }
    if (count == 0) return false;
    // Pads to seven digits, so that ".5" becomes 5,000,000 ticks, half a second.
    for (int k = count; k < 7; ++k) frac *= 10;
  }
  if (i < text.size() && text[i] == 'Z') ++i;
  if (i != text.size()) return false;
  const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  out.Ticks = ((days * 86400 + h * 3600 + mi * 60 + s) * kTicksPerSecond) + frac;
  return true;
}

DateTime WallClock::Now() {
  DateTime now;
  if (auto& source = ClockSource()) {
    now = source();
  } else {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    now = DateTime{DateTime::kUnixEpochTicks + ticks};
  }
  // Without an offset the reading is returned as it is, since AddSeconds would round its ticks
  // through a double.
  return ClockOffset() == 0 ? now : now.AddSeconds(ClockOffset());
}

void WallClock::Set(std::function<DateTime()> source) { ClockSource() = std::move(source); }

void WallClock::Advance(double seconds) {
  // Amounts add up and outlast a change of source by Set; Reset clears them. A non-finite one
  // would spoil each later reading.
  if (std::isfinite(seconds)) ClockOffset() += seconds;
}

double WallClock::Offset() { return ClockOffset(); }

void WallClock::Reset() {
  ClockSource() = nullptr;
  ClockOffset() = 0;
}

}  // namespace Platform
