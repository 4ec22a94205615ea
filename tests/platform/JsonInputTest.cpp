/*
 * Checks that JSON text is held to limits on size, depth and container length before a value is
 * built from it. CheckJsonInput reports a problem as a message, empty when there is none, and
 * ParseJsonInput throws JsonInputError with that message. Both are run over the same cases so that
 * they cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonInput.h"

namespace {

using Platform::CheckJsonInput;
using Platform::JsonInputError;
using Platform::JsonLimits;
using Platform::ParseJsonInput;

// At most 200 bytes, 3 levels of nesting and 4 entries in one array or object.
constexpr JsonLimits kSmall{200, 3, 4};

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonInput, BuildsTheSameValueAsThePlainParser) {
  // The number under "a" is the largest unsigned 64-bit integer, which would lose digits if it
  // were read as a double.
  const std::string text =
      R"({"b":[1,-2,3.5,1e300,"x\u00e9",true,null,{"k":{}}],"a":18446744073709551615,"c":[]})";
  EXPECT_EQ(ParseJsonInput(text, Platform::kContentJsonLimits), nlohmann::json::parse(text));
  EXPECT_EQ(CheckJsonInput(text, Platform::kContentJsonLimits), "");
}

TEST(JsonInput, RefusesWhatBreaksALimitBeforeBuildingIt) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Each text aims at one rule. Nested(100) is exactly 200 bytes, so it passes the size limit and
  // fails on depth. Byte positions count from 1, which makes the closing brace of {"a":} byte 6.
  const Case cases[] = {
      {"[" + std::string(300, ' ') + "]", "longer than 200 bytes"},
      {Nested(4), "nested deeper than 3 levels"},
      // Far deeper than any stack would take if it were built recursively.
      {Nested(100), "nested deeper than 3 levels"},
      {"[1,2,3,4,5]", "more than 4 elements in one array"},
      {R"({"a":1,"b":2,"c":3,"d":4,"e":5})", "more than 4 members in one object"},
      {R"({"a":1,"b":{"a":2},"a":3})", "the member \"a\" appears twice in one object"},
      {R"({"a":1e999})", "not valid JSON at byte"},
      {R"({"a":})", "not valid JSON at byte 6"},
      {"", "not valid JSON"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(CheckJsonInput(c.text, kSmall).find(c.message), std::string::npos)
        << c.text.substr(0, 40) << ": " << CheckJsonInput(c.text, kSmall);
    try {
      ParseJsonInput(c.text, kSmall);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.text.substr(0, 40) << ": no error";
    } catch (const JsonInputError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(CheckJsonInput(Nested(3), kSmall), "");
  // Sits exactly on the limit of 4 for members and elements. The second "a" is allowed because
  // names need to be unique only within their own object.
  EXPECT_EQ(CheckJsonInput(R"({"a":[1,2,3,4],"b":{"a":1},"c":3,"d":4})", kSmall), "");
}

}  // namespace
