/*
 * Turns a duration in seconds into text with unit tags. The seconds become whole milliseconds
 * first, integer division splits these into units, and the largest unit that is not zero picks the
 * format. Each format is cut into literals once, on the first call, and Write joins them with the
 * values; durations below one second are joined by GetTime itself, because they need leading
 * zeros.
 */
#include "core/text/TextController.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Core {
namespace {

// 2^62 ms: far beyond any duration the game shows, and safe to convert.
constexpr double kMaxMilliseconds = 4611686018427387904.0;

// Adding 0.5 before the cast rounds to the nearest millisecond: 59.9996 s gives 60000.1, so 60000
// ms, which shows as 1 minute and 0 seconds.
std::int64_t ToMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negative, zero and not-a-number
  const double milliseconds = seconds * 1000.0 + 0.5;
  // Also catches infinity; casting a double beyond the integer's range would be undefined.
  if (!(milliseconds < kMaxMilliseconds)) return static_cast<std::int64_t>(kMaxMilliseconds);
  return static_cast<std::int64_t>(milliseconds);
}

// A format whose placeholders are "{0}", "{1}", ... in order, cut at them once.
struct Format {
  // "0.{0}<size=75%>s</size>" gives the literals "0." and "<size=75%>s</size>", count 1 and
  // literalSize 20. The digits between the braces are not read, so values fill placeholders in
  // order. The literals are views, so the format string must outlive this object.
  explicit Format(std::string_view format) {
    std::size_t start = 0;
    // Stops at four placeholders, leaving the last literal for the tail.
    while (count + 1 < literals.size()) {
      const std::size_t open = format.find('{', start);
      if (open == std::string_view::npos) break;
      literals[count++] = format.substr(start, open - start);
      start = format.find('}', open) + 1;
    }
    literals[count] = format.substr(start);
    for (std::size_t i = 0; i <= count; ++i) literalSize += literals[i].size();
  }
  std::array<std::string_view, 5> literals{};  // before each value, and after the last
  std::size_t count = 0;                       // placeholders
  std::size_t literalSize = 0;
};

// The format with its placeholders replaced by the values, in a text sized once.
std::string Write(const Format& format, std::initializer_list<std::int64_t> values) {
  // Twenty characters hold any 64-bit value, sign included.
  std::array<std::array<char, 20>, 4> digits{};
  std::array<std::size_t, 4> lengths{};
  std::size_t size = format.literalSize;
  std::size_t n = 0;
  for (const std::int64_t value : values) {
    if (n == format.count) break;
    const auto result = std::to_chars(digits[n].data(), digits[n].data() + digits[n].size(), value);
    lengths[n] = static_cast<std::size_t>(result.ptr - digits[n].data());
    size += lengths[n++];
  }
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < format.count; ++i) {
    text.append(format.literals[i]);
    if (i < n) text.append(digits[i].data(), lengths[i]);
  }
  text.append(format.literals[format.count]);
  return text;
}

}  // namespace

std::string TextController::GetTime(double seconds) {
  static const Format days(timeSpanDays);
  static const Format hours(timeSpanHours);
  static const Format minutes(timeSpanMinutes);
  static const Format wholeSeconds(timeSpanSeconds);
  static const Format milliseconds(timeSpanMiliSeconds);
  const std::int64_t ms = ToMilliseconds(seconds);
  // 93784.5 s is 93784500 ms and gives 1 day, 2 hours, 3 minutes and 4 seconds; the last 500 ms
  // are dropped.
  const std::int64_t d = ms / 86400000;
  const std::int64_t h = ms / 3600000 % 24;
  const std::int64_t m = ms / 60000 % 60;
  const std::int64_t s = ms / 1000 % 60;
  if (d >= 1) return Write(days, {d, h, m, s});
  if (h >= 1) return Write(hours, {h, m, s});
  if (m >= 1) return Write(minutes, {m, s});
  if (s >= 1) return Write(wholeSeconds, {s});
  // The millisecond form writes three digits with leading zeros.
  const std::int64_t below = ms % 1000;
  // 7 ms becomes "007", so the text starts "0.007".
  const char padded[] = {static_cast<char>('0' + below / 100),
                         static_cast<char>('0' + below / 10 % 10),
                         static_cast<char>('0' + below % 10)};
  std::string text;
  text.reserve(milliseconds.literalSize + sizeof padded);
  text.append(milliseconds.literals[0]);
  if (milliseconds.count > 0) {
    text.append(padded, sizeof padded);
    text.append(milliseconds.literals[1]);
  }
  return text;
}

}  // namespace Core
