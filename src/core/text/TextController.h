#pragma once

#include <string>

namespace Core {

// Duration text: from the largest unit that is at least 1 (days, hours, minutes,
// seconds) down to seconds, each unit letter in a 75 % size tag; below one second
// "0." and the milliseconds as three digits.
//
// The seconds are rounded to whole milliseconds (halves away from zero). A negative
// or not-a-number duration writes as 0 ("0.000<size=75%>s</size>"); durations beyond
// about 146 million years are written as that limit.
//
// Returns the text as a string of its own.
class TextController {
 public:
  static inline const std::string timeSpanDays =
      "{0}<size=75%>d</size>:{1}<size=75%>h</size>:{2}<size=75%>m</size>:{3}<size=75%>s</size>";
  static inline const std::string timeSpanHours =
      "{0}<size=75%>h</size>:{1}<size=75%>m</size>:{2}<size=75%>s</size>";
  static inline const std::string timeSpanMinutes = "{0}<size=75%>m</size>:{1}<size=75%>s</size>";
  static inline const std::string timeSpanSeconds = "{0}<size=75%>s</size>";
  static inline const std::string timeSpanMiliSeconds = "0.{0}<size=75%>s</size>";

  static std::string GetTime(double seconds);
};

}  // namespace Core
