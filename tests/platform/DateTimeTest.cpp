/*
 * Checks how instants, held as a count of 100-nanosecond ticks, are written, parsed, moved and
 * read from the clock. The text tests go both ways through the ISO form and expect out-of-range
 * ticks to be clamped but malformed text to be refused. The arithmetic test expects results exact
 * to one tick, with the same clamping at both ends. The last two tests replace the process-wide
 * clock behind UtcNow and shift it by an offset, so each ends its changes with Reset, or later
 * tests would read a false time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/DateTime.h"

namespace {

using Platform::DateTime;

TEST(DateTime, IsoRoundTripAtTheEdges) {
  // Besides both ends and the Unix epoch, the last value needs all seven decimals: its final
  // 123'456 ticks are 0.0123456 seconds, so a dropped digit would show.
  for (const DateTime value :
       {DateTime::MinValue(), DateTime::MaxValue(), DateTime{DateTime::kUnixEpochTicks},
        DateTime{639'000'000'000'123'456}}) {
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseIso(value.ToIsoString(), back)) << value.ToIsoString();
    EXPECT_EQ(back, value);
  }
  EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.0000000Z");
  EXPECT_EQ(DateTime{DateTime::kUnixEpochTicks}.ToIsoString(), "1970-01-01T00:00:00.0000000Z");
  // Ticks outside the range are written as the nearer end, which reads back.
  EXPECT_EQ(DateTime{-1}.ToIsoString(), DateTime::MinValue().ToIsoString());
  EXPECT_EQ(DateTime{DateTime::kMaxTicks + 1}.ToIsoString(), DateTime::MaxValue().ToIsoString());
  // A double this large has no integer counterpart, and converting it would be undefined, so the
  // clamp has to come before the conversion to ticks.
  EXPECT_EQ(DateTime::FromUnixSeconds(-1e300), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300), DateTime::MaxValue());
  DateTime leapDay;
  // 2000 is a leap year because 400 divides it, while 1900, refused in the next test, is not. The
  // fraction may be left out.
  EXPECT_TRUE(DateTime::TryParseIso("2000-02-29T12:00:00Z", leapDay));
  EXPECT_EQ(leapDay.ToIsoString(), "2000-02-29T12:00:00.0000000Z");
}

TEST(DateTime, RejectsMalformedText) {
  DateTime out;
  for (const char* text :
       {"", "2026-13-01T00:00:00Z", "2026-01-01 00:00:00", "2026-01-01T00:00:00.Z",
        "2026-01-01T00:00:00Zjunk", "0000-01-01T00:00:00Z", "2026-02-29T00:00:00Z",
        "2026-04-31T00:00:00Z", "1900-02-29T00:00:00Z",
        // Signs, blanks and short fields: each would name an instant outside the range
        // or write back as another text.
        "0001-01-01T-1:00:00Z", "2026-01-01T00:-5:00Z", "2026-01-01T00:00:-1Z",
        "+026-01-01T00:00:00Z", " 2026-01-01T00:00:00Z", "2026-1-01T00:00:00Z",
        "2026-01-01T0:00:00Z"}) {
    EXPECT_FALSE(DateTime::TryParseIso(text, out)) << text;
  }
}

TEST(DateTime, AddSecondsIsExactToTheTickAndClampsAtTheEnds) {
  // A time of today with ticks a double cannot hold (its step there is 128 ticks).
  const DateTime now{639'000'000'000'123'457};
  EXPECT_EQ(now.AddSeconds(0), now);
  // 3599.5 seconds times 10'000'000 ticks is 35'995'000'000.
  EXPECT_EQ(now.AddSeconds(3599.5).Ticks - now.Ticks, 35'995'000'000);
  EXPECT_EQ(now.AddSeconds(-0.0000001).Ticks, now.Ticks - 1);
  EXPECT_EQ(now.AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(now.AddSeconds(-1e300), DateTime::MinValue());
  // NaN compares false with both limits, so an ordinary range check lets it through; it needs a
  // case of its own, which gives the lower end.
  EXPECT_EQ(now.AddSeconds(std::numeric_limits<double>::quiet_NaN()), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(0), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-0.5), DateTime::MinValue());
}

TEST(DateTime, WallClockCanBeReplaced) {
  Platform::WallClock::Set([] { return DateTime{42}; });
  EXPECT_EQ(DateTime::UtcNow().Ticks, 42);
  Platform::WallClock::Reset();
  EXPECT_GT(DateTime::UtcNow().Ticks, DateTime::kUnixEpochTicks);
}

TEST(DateTime, TheClockOffsetMovesEveryReadingUntilReset) {
  const DateTime start = DateTime::FromUnixSeconds(1'700'000'000);
  Platform::WallClock::Set([start] { return start; });
  Platform::WallClock::Advance(3600);
  Platform::WallClock::Advance(-600);
  EXPECT_EQ(DateTime::UtcNow().SecondsSince(start), 3000);
  // Added to the offset, NaN would stick and spoil every later reading, so it is ignored and 3600
  // - 600 = 3000 stays.
  Platform::WallClock::Advance(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Platform::WallClock::Offset(), 3000);

  // The system clock is moved too, and Reset takes the offset away.
  Platform::WallClock::Set(nullptr);
  const DateTime moved = DateTime::UtcNow();
  Platform::WallClock::Reset();
  // The shifted time was read before Reset and the plain one after it; the 60 seconds leave room
  // for the real time between the two readings.
  EXPECT_NEAR(moved.SecondsSince(DateTime::UtcNow()), 3000, 60);
  EXPECT_EQ(Platform::WallClock::Offset(), 0);
}

}  // namespace
