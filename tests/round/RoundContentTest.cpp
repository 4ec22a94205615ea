/*
 * Checks the reader of the map text: the shipped map and a small valid one load into the expected
 * values, and broken texts raise RoundContentError with a message that describes the fault, mostly
 * by the path of the bad entry. Apart from the lone brace, each bad text is the valid one with a
 * single change, so only that change can cause the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "round/RoundContent.h"

namespace {

using Round::RoundContent;
using Round::RoundContentError;

const std::string kValid = R"({
  "spawnPoint": [0, -7], "reactor": [0, 3],
  "routes": [{"FirstPickup": [-2, -6], "SupplyPickup": [-3, -5, 0], "ReactorDropoff": [-1, 1]}],
  "radiationAreas": [{"name": "Core", "box": {"center": [0, 2], "size": [4, 3]}},
                     {"name": "Spill", "circle": {"center": [0, -2], "radius": 1.5}}],
  "pickupArea": {"center": [0, -1], "size": [8, 6]}
})";

// Changes the first match only, on a copy, so kValid stays intact. If the fragment is absent, find
// gives npos and std::string::replace throws std::out_of_range, so a case cannot run on unchanged
// text unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(RoundContentTest, TheShippedMapAndAValidTextLoad) {
  const RoundContent shipped = RoundContent::Load();
  EXPECT_FALSE(shipped.routes.empty());
  EXPECT_FALSE(shipped.radiationAreas.empty());

  const RoundContent c = RoundContent::Parse(kValid);
  ASSERT_EQ(c.routes.size(), 1u);
  // A third coordinate of 0 is accepted and dropped.
  EXPECT_EQ(c.routes[0].SupplyPickup, (Platform::Vector2{-3, -5}));
  ASSERT_EQ(c.radiationAreas.size(), 2u);
  EXPECT_FALSE(c.radiationAreas[0].isCircle);
  EXPECT_EQ(c.radiationAreas[0].size, (Platform::Vector2{4, 3}));
  EXPECT_TRUE(c.radiationAreas[1].isCircle);
  EXPECT_EQ(c.radiationAreas[1].radius, 1.5f);
  // Centre (0, -1) minus and plus half of the size (8, 6) gives (-4, -4) and (4, 2).
  EXPECT_EQ(c.pickupArea.min, (Platform::Vector2{-4, -4}));
  EXPECT_EQ(c.pickupArea.max, (Platform::Vector2{4, 2}));
}

TEST(RoundContentTest, BadEntriesAreNamed) {
  struct Case {
    std::string text;
    std::string message;
  };
  // A misspelt key also leaves the right one out, yet the message has to name the unknown key,
  // which points at the typo. 1e400 is beyond the range of a double and is reported as invalid
  // JSON.
  const Case cases[] = {
      {"{", "test.json: not valid JSON"},
      {Replace(kValid, "\"SupplyPickup\": [-3, -5, 0]", "\"SupplyPickup\": [-3, -5, 1]"),
       "routes[0].SupplyPickup: the depth (z) must be 0"},
      {Replace(kValid, "\"ReactorDropoff\": [-1, 1]", "\"ReactorDropoff\": [-1]"),
       "routes[0].ReactorDropoff: expected a point"},
      {Replace(kValid, "\"FirstPickup\"", "\"FirstPickUp\""),
       "routes[0].FirstPickUp: unknown entry"},
      {Replace(kValid, "\"routes\": [", "\"routes\": [[1], "), "routes[0]: expected an object"},
      {Replace(kValid, "\"radius\": 1.5", "\"radius\": 0"),
       "radiationAreas[1].circle.radius: must be above 0"},
      {Replace(kValid, "\"size\": [4, 3]", "\"size\": [4, \"3\"]"),
       "radiationAreas[0].box.size[1]: expected a number"},
      {Replace(kValid, "\"box\": {\"center\": [0, 2], \"size\": [4, 3]}", "\"shape\": 1"),
       "radiationAreas[0].shape: unknown entry"},
      {Replace(kValid, "\"reactor\": [0, 3],", ""), "reactor: missing"},
      {Replace(kValid, "\"spawnPoint\": [0, -7]", "\"spawnPoint\": [0, 1e400]"), "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      RoundContent::Parse(c.text, "test.json");
      // Reached only if nothing was thrown; the loop then goes on to the other cases.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const RoundContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << " / wanted " << c.message;
    }
  }
  EXPECT_THROW(RoundContent::Load("/nonexistent/round.json"), RoundContentError);
}

}  // namespace
