/*
 * Checks that the rods content loads from its shipped file and that parsing refuses bad JSON with
 * an error naming the file and the entry at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentReader.h"
#include "round/RodsContent.h"

namespace {

using Round::RodsContent;

TEST(RodsContentTest, ReadsTheShippedFileAndNamesABadEntry) {
  const RodsContent shipped = RodsContent::Load();
  EXPECT_GE(shipped.HeatPerRod, 0);
  EXPECT_GT(shipped.CreditCostPerRod, 1);

  const RodsContent read =
      RodsContent::Parse(R"({"HeatPerRod": 0.25, "MoneyPerRod": 0, "CreditCostPerRod": 3})");
  EXPECT_EQ(read.HeatPerRod, 0.25);
  EXPECT_EQ(read.MoneyPerRod, 0);
  EXPECT_EQ(read.CreditCostPerRod, 3);

  // In turn: a missing entry, a negative one, a credit cost of exactly 1, which is already too
  // low, and an unknown entry.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"HeatPerRod": 1, "MoneyPerRod": 1})", "CreditCostPerRod"},
      {R"({"HeatPerRod": -1, "MoneyPerRod": 1, "CreditCostPerRod": 5})", "HeatPerRod"},
      {R"({"HeatPerRod": 1, "MoneyPerRod": 1, "CreditCostPerRod": 1})", "CreditCostPerRod"},
      {R"({"HeatPerRod": 1, "MoneyPerRod": 1, "CreditCostPerRod": 5, "Rods": 2})",
       "(top level).Rods"},
  };
  for (const auto& [text, entry] : bad) {
    try {
      RodsContent::Parse(text);
      // Reached only when Parse throws nothing; ADD_FAILURE records that and lets the remaining
      // texts run.
      ADD_FAILURE() << "accepted " << text;
    } catch (const Platform::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(std::string("rods.json: ") + entry), std::string::npos) << message;
    }
  }
}

}  // namespace
