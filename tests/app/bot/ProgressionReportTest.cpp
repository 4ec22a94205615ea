/*
 * Checks the bot's progression report in two ways: as CSV text that is written, parsed back or
 * refused, and as a source of figures about tiers and record-free stretches. The figures depend on
 * the order in which rounds are added, so the tests add them with rising hours. Faulty text raises
 * ReportError, whose message has to point at the problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/ProgressionReport.h"

namespace {

using App::Bot::ProgressionReport;
using App::Bot::ReportError;
using App::Bot::RoundRecord;

// Sets only the fields the tier and drought figures are tested with; the others keep their
// defaults.
RoundRecord Round(double hours, int tier, int highest, bool newLongest) {
  RoundRecord r;
  r.hours = hours;
  r.tier = tier;
  r.highestTier = highest;
  r.newLongest = newLongest;
  return r;
}

TEST(ProgressionReportTest, CsvReadsBackWhatWasWritten) {
  ProgressionReport report("careful");
  // Fields mostly get different values, so a swapped column would show. The fractions are exact in
  // binary, which lets the checks below use plain equality.
  RoundRecord r;
  r.round = 7;
  r.hours = 1.25;
  r.tier = 1;
  r.highestTier = 2;
  r.survived = 612.5;
  r.played = 101.75;
  r.longest = 640.25;
  r.creditsEarned = 123456.75;
  r.creditsPerHour = 2.5e9;
  r.creditLevels = 321;
  r.cashLevels = 45;
  r.researchLevels = 12;
  r.cards = 3;
  r.gems = 88;
  r.rods = 4;
  r.electricity = 0.125;
  r.newLongest = true;
  report.Add(r);
  report.Add(Round(1.5, 1, 2, false));

  const ProgressionReport read = ProgressionReport::ParseCsv(report.ToCsv(), "test.csv");
  EXPECT_EQ(read.strategy(), "careful");
  ASSERT_EQ(read.rounds().size(), 2u);
  const RoundRecord& back = read.rounds()[0];
  EXPECT_EQ(back.round, 7);
  EXPECT_EQ(back.hours, 1.25);
  EXPECT_EQ(back.tier, 1);
  EXPECT_EQ(back.highestTier, 2);
  EXPECT_EQ(back.survived, 612.5);
  EXPECT_EQ(back.played, 101.75);
  EXPECT_EQ(back.longest, 640.25);
  EXPECT_EQ(back.creditsEarned, 123456.75);
  EXPECT_EQ(back.creditsPerHour, 2.5e9);
  EXPECT_EQ(back.creditLevels, 321);
  EXPECT_EQ(back.cashLevels, 45);
  EXPECT_EQ(back.researchLevels, 12);
  EXPECT_EQ(back.cards, 3);
  EXPECT_EQ(back.gems, 88);
  EXPECT_EQ(back.rods, 4);
  EXPECT_EQ(back.electricity, 0.125);
  EXPECT_TRUE(back.newLongest);
  EXPECT_FALSE(read.rounds()[1].newLongest);
}

TEST(ProgressionReportTest, BadFilesNameTheLineAndTheFault) {
  const std::string header = ProgressionReport("x").ToCsv();
  // A valid row of 18 columns with the strategy first; the faulty rows below vary this pattern.
  const std::string row = "lazy,1,0.5,0,0,60,60,60,10,20,1,0,0,0,100,0,0,1\n";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"round,hours\n", "not a progression report"},
      {header + "lazy,1,0.5\n", "test.csv:2: 3 columns, not 18"},
      {header + "lazy,1,0.5,0,0,sixty,60,60,10,20,1,0,0,0,100,0,0,1\n", "'sixty' is not a number"},
      {header + row + "careful,2,0.6,0,0,60,60,60,10,20,1,0,0,0,100,0,0,1\n",
       "test.csv:3: a second strategy 'careful'"},
  };
  for (const Case& c : cases) {
    try {
      ProgressionReport::ParseCsv(c.text, "test.csv");
      // Reached only when parsing did not throw, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ReportError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << " lacks " << c.message;
    }
  }
}

TEST(ProgressionReportTest, TierHoursAndDroughts) {
  ProgressionReport report("lazy");
  // Tier 0: a record, three rounds without, a record, two without; the promotion to
  // tier 1 comes with the last of them. Tier 1: its first round is a record, then
  // four without.
  const bool tier0[] = {true, false, false, false, true, false, false};
  double hours = 0;
  for (std::size_t i = 0; i < std::size(tier0); ++i) {
    // Hours grow by 0.1 before each round is added, so the seventh, which carries highest tier 1,
    // ends at 0.7 h.
    report.Add(Round(hours += 0.1, 0, i + 1 == std::size(tier0) ? 1 : 0, tier0[i]));
  }
  const bool tier1[] = {true, false, false, false, false};
  for (bool record : tier1) report.Add(Round(hours += 0.1, 1, 1, record));

  EXPECT_EQ(report.HoursToTier(0), 0.0);
  // Adding 0.1 seven times need not give exactly 0.7, so this compares within a few rounding
  // steps.
  EXPECT_DOUBLE_EQ(*report.HoursToTier(1), 0.7);
  // A tier that was never reached gives no value rather than a zero, which is the answer for tier
  // 0.
  EXPECT_FALSE(report.HoursToTier(2).has_value());
  // Before tier 1 only the tier-0 rounds count (the promotion round included).
  EXPECT_EQ(report.LongestDrought(1), 3);
  // Before tier 2 (never reached) every round counts; the tier change starts afresh.
  EXPECT_EQ(report.LongestDrought(2), 4);
  EXPECT_FALSE(report.Stalled(2));
  // Six more rounds without a record extend the current run of four to ten, and that turns Stalled
  // from false to true.
  for (int i = 0; i < 6; ++i) report.Add(Round(hours += 0.1, 1, 1, false));
  EXPECT_EQ(report.LongestDrought(2), 10);
  EXPECT_TRUE(report.Stalled(2));
  EXPECT_NE(report.Summary().find("tier 1: after 0.70 h"), std::string::npos) << report.Summary();
}

}  // namespace
