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

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(100);
    return text;
  }();
  return builder;
}

std::int64_t ToMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negative, zero and not-a-number
  const double milliseconds = seconds * 1000.0 + 0.5;
  if (!(milliseconds < kMaxMilliseconds)) return static_cast<std::int64_t>(kMaxMilliseconds);
  return static_cast<std::int64_t>(milliseconds);
}

void AppendInteger(std::string& out, std::int64_t value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// Writes a format whose placeholders are "{0}", "{1}", ... in order.
void AppendFormat(std::string& out, std::string_view format,
                  std::initializer_list<std::int64_t> values) {
  auto value = values.begin();
  std::size_t start = 0;
  while (true) {
    const std::size_t open = format.find('{', start);
    if (open == std::string_view::npos) break;
    const std::size_t close = format.find('}', open);
    out.append(format.substr(start, open - start));
    if (value != values.end()) AppendInteger(out, *value++);
    start = close + 1;
  }
  out.append(format.substr(start));
}

}  // namespace

const std::string& TextController::GetTime(double seconds) {
  std::string& builder = Builder();
  builder.clear();
  const std::int64_t ms = ToMilliseconds(seconds);
  const std::int64_t days = ms / 86400000;
  const std::int64_t hours = ms / 3600000 % 24;
  const std::int64_t minutes = ms / 60000 % 60;
  const std::int64_t wholeSeconds = ms / 1000 % 60;
  const std::int64_t milliseconds = ms % 1000;
  if (days >= 1) {
    AppendFormat(builder, timeSpanDays, {days, hours, minutes, wholeSeconds});
  } else if (hours >= 1) {
    AppendFormat(builder, timeSpanHours, {hours, minutes, wholeSeconds});
  } else if (minutes >= 1) {
    AppendFormat(builder, timeSpanMinutes, {minutes, wholeSeconds});
  } else if (wholeSeconds >= 1) {
    AppendFormat(builder, timeSpanSeconds, {wholeSeconds});
  } else {
    // The millisecond form writes three digits with leading zeros.
    const char padded[] = {static_cast<char>('0' + milliseconds / 100),
                           static_cast<char>('0' + milliseconds / 10 % 10),
                           static_cast<char>('0' + milliseconds % 10)};
    const std::string_view format = timeSpanMiliSeconds;
    const std::size_t slot = format.find("{0}");
    builder.append(format.substr(0, slot));
    builder.append(padded, sizeof padded);
    builder.append(format.substr(slot + 3));
  }
  return builder;
}

}  // namespace Core
