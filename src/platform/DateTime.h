#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// A UTC instant as a tick count: 100-nanosecond units since 0001-01-01 00:00:00.
// Tick 0 is the minimum date.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks of 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t Ticks = 0;

  static constexpr DateTime MinValue() { return DateTime{0}; }
  static constexpr DateTime MaxValue() { return DateTime{kMaxTicks}; }
  // Now, from the wall clock (which tests can replace, see WallClock).
  static DateTime UtcNow();
  // Clamped to the minimum and maximum date.
  static DateTime FromUnixSeconds(double seconds);

  DateTime AddSeconds(double seconds) const;
  // This instant minus another, in seconds.
  double SecondsSince(DateTime other) const {
    return static_cast<double>(Ticks - other.Ticks) / kTicksPerSecond;
  }
  double ToUnixSeconds() const {
    return static_cast<double>(Ticks - kUnixEpochTicks) / kTicksPerSecond;
  }

  // ISO 8601 with seven fractional digits and a Z, e.g. "2026-12-26T07:11:31.0000000Z".
  // Ticks outside the minimum and maximum date are written as the nearer one.
  std::string ToIsoString() const;
  // Reads what ToIsoString writes (fewer fractional digits and no Z are accepted);
  // every field must have its full width and lie in range.
  static bool TryParseIso(const std::string& text, DateTime& out);

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

// The source of "now". Play reads the system clock; tests install a fixed or
// stepping clock and restore the system one with Reset(). An offset moves every
// reading, whichever the source: a scenario's "time away" from the game.
class WallClock {
 public:
  static DateTime Now();
  static void Set(std::function<DateTime()> source);
  // Moves the clock `seconds` ahead (behind when negative) from now on; a non-finite
  // amount is ignored.
  static void Advance(double seconds);
  static double Offset();
  // The system clock without an offset.
  static void Reset();
};

}  // namespace Platform
