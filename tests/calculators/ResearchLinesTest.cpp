/*
 * Checks the fifteen research lines through the type-erased table: price, duration and factor at
 * given levels, the start and finish of a research, and the text that announces the next level. A
 * start pays from one of two wallets, fills the slot it is handed and raises its events; the level
 * moves only when EndResearch runs. The tests write levels straight into the research model and
 * wallets straight into the save, so the recorder sees only the events of the call under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllCalculators.h"
#include "CalculatorTestSupport.h"

namespace OvreluxTest {
namespace {

using Core::ResearchLineItemProgressPrefab;
using Core::ResearchType;
using Names = std::vector<std::string>;

class ResearchLinesTest : public CalculatorTest {
 protected:
  static ResearchLineOps Line(ResearchType type) {
    // Research types count from 1 and the table from 0, so RunSpeed, type 1, sits at index 0.
    // FirstLevelOfEveryLine checks that the table really is in this order.
    return AllResearchLines()[static_cast<int>(type) - 1];
  }
};

// At level 0 the duration is the bare base, since (0 + 1) to any power is 1, and the current
// factor is the line's base. The price already holds one growth step.
TEST_F(ResearchLinesTest, FirstLevelOfEveryLine) {
  struct Expected {
    std::string_view name;
    double price;
    float seconds;
    float factorNow;
    float factorNext;
  };
  // Rows stand in ResearchType order. Growing lines start at 1 and add 0.01, or 0.05 for research
  // speed; cost lines take 0.01 away; time speed starts at 1.5 and adds 0.1.
  const Expected expected[15] = {
      {"Speed", 6, 15, 1, 1.01f},
      {"Cooling", 6, 15, 1, 1.01f},
      {"Health", 6, 15, 1, 1.01f},
      {"Regen", 6, 15, 1, 1.01f},
      {"Armor", 6, 15, 1, 1.01f},
      {"Critical Cooling Amount", 6, 15, 1, 1.01f},
      {"Max Heat", 5, 15, 1, 1.01f},
      {"<sprite=2> Growth", 6, 15, 1, 1.01f},
      {"<sprite=5> Growth", 6, 15, 1, 1.01f},
      {"Research Speed", 6, 15, 1, 1.05f},
      {"Upgrade <sprite=5> Cost", 32, 15, 1, 0.99f},
      {"Upgrade <sprite=2> Cost", 32, 15, 1, 0.99f},
      {"Increase <sprite=14> Generation", 6, 15, 1, 1.01f},
      {"Reduce <sprite=3> Cost", 35, 15, 1, 0.99f},
      {"Increase Max Time Speed", 58, 30, 1.5f, 1.6f},
  };
  const auto lines = AllResearchLines();
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(expected[i].name);
    // Other tests index the table by type, so a line out of place would make them check the wrong
    // line.
    EXPECT_EQ(static_cast<int>(lines[i].type), i + 1);
    EXPECT_EQ(lines[i].name, expected[i].name);
    EXPECT_EQ(lines[i].ResearchCostForNextLevel(), expected[i].price);
    EXPECT_EQ(lines[i].ResearchTimeForNextLevel(), expected[i].seconds);
    EXPECT_EQ(lines[i].CurrentResearchMultiplier(), expected[i].factorNow);
    EXPECT_EQ(lines[i].NextLevelResearchMultiplier(), expected[i].factorNext);
  }
}

// Prices come from the widened float growth (a double 1.8 gives 699,492 at level 16);
// durations are float powers rounded half to even in float (line 11 at level 60 is
// 84,194.5 in float: a double power or std::round gives 84,195; line 1 at level 224 is
// the tie 441,812.5).
TEST_F(ResearchLinesTest, PricesAndDurationsAtLevels) {
  struct Case {
    ResearchType type;
    float level;
    double price;
    float seconds;
  };
  const Case cases[] = {
      {ResearchType::CoolingAmount, 1, 7, 56},
      {ResearchType::CoolingAmount, 2, 8, 121},
      {ResearchType::CoolingAmount, 3, 9, 209},
      {ResearchType::TimeSpeed, 1, 104, 240},
      {ResearchType::TimeSpeed, 16, 699491, 147390},
      {ResearchType::UpgradeCreditCost, 28, 50384, 17666},
      {ResearchType::UpgradeMoneyCost, 28, 50384, 17666},
      {ResearchType::UpgradeCreditCost, 60, 223091759, 84194},
      {ResearchType::RunSpeed, 224, 0, 441812},
  };
  // Levels set by earlier cases stay in place. That does no harm because neither the price nor the
  // duration of a line depends on the other levels set here; the two upgrade cost lines do not
  // discount research.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.level);
    const ResearchLineOps line = Line(c.type);
    ResearchLevels().*line.field = c.level;
    // A price of 0 in the table means that only the duration is checked in that row.
    if (c.price != 0) {
      EXPECT_EQ(line.ResearchCostForNextLevel(), c.price);
    }
    // Time speed at level 16 has base 30 and exponent 3: 30 x 17^3 = 147390. Cooling amount at
    // level 1 gives 15 x 2^1.9, about 55.98, so 56.
    EXPECT_EQ(line.ResearchTimeForNextLevel(), c.seconds);
  }
}

// Factors are base +- level x step in float, product rounded first: fused, 1 + 0.01 x 19
// gives 1.1899999 and 1.5 + 0.1 x 13 gives 2.8.
TEST_F(ResearchLinesTest, FactorsAreSinglePrecisionWithoutFusion) {
  struct Case {
    ResearchType type;
    float level;
    float now;
    float next;
  };
  // The rows cover both directions: time speed at 13 rises from 1.5 by 1.3 to 2.8000002, while
  // rods cost at 19 falls from 1 by 0.19 to 0.81.
  const Case cases[] = {
      {ResearchType::RunSpeed, 19, 1.190000057220459f, 1.2f},
      {ResearchType::ResearchSpeed, 13, 1.6500000953674316f, 1.7f},
      {ResearchType::TimeSpeed, 13, 2.8000001907348633f, 2.9000001f},
      {ResearchType::ReduceRodsCost, 19, 0.8100000023841858f, 0.8f},
      {ResearchType::UpgradeCreditCost, 1, 0.99f, 0.98f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const ResearchLineOps line = Line(c.type);
    ResearchLevels().*line.field = c.level;
    EXPECT_EQ(line.CurrentResearchMultiplier(), c.now);
    EXPECT_EQ(line.NextLevelResearchMultiplier(), c.next);
  }
}

// Two lines paid in credits and two paid in electricity. The wallet a line does not use must keep
// its 100, and a wallet holding exactly the price, such as 6 credits for run speed or 58
// electricity for time speed, is enough and ends at 0.
TEST_F(ResearchLinesTest, StartPaysThenFillsTheSlotAndRaisesInOrder) {
  struct Case {
    ResearchType type;
    double credits;
    double electricity;
    double creditsAfter;
    double electricityAfter;
    float seconds;
    Names events;
  };
  const Case cases[] = {
      {ResearchType::RunSpeed,
       6,
       100,
       0,
       100,
       15,
       {"CreditsChanged", "ResearchStarted", "SetupNotification"}},
      {ResearchType::IncreaseElectGeneration,
       10,
       100,
       4,
       100,
       15,
       {"CreditsChanged", "ResearchStarted", "SetupNotification"}},
      {ResearchType::TimeSpeed,
       100,
       58,
       100,
       0,
       30,
       {"ElectricityChanged", "ResearchStarted", "SetupNotification"}},
      {ResearchType::UpgradeMoneyCost,
       100,
       40,
       100,
       8,
       15,
       {"ElectricityChanged", "ResearchStarted", "SetupNotification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto& save = *SaveGameController::GetSaveFile();
    save.Credits = c.credits;
    save.Electricity = c.electricity;
    auto slot = std::make_shared<ResearchLineItemProgressPrefab>();
    std::shared_ptr<ResearchLineItemProgressPrefab> notified;
    // Captures notified by reference, so it is declared after it and is destroyed before it.
    auto sub = Core::EventsController::SetupNotification.Subscribe([&](auto s) { notified = s; });
    // Created anew for each case, so the list holds the events of this start alone.
    EventRecorder recorder;

    EXPECT_TRUE(Line(c.type).StartResearch(slot));
    EXPECT_EQ(save.Credits, c.creditsAfter);
    EXPECT_EQ(save.Electricity, c.electricityAfter);
    EXPECT_EQ(slot->ResearchType, c.type);
    EXPECT_EQ(slot->TimeRemaining, c.seconds);
    EXPECT_EQ(slot->TotalResearchTime, c.seconds);
    // The notification must carry the very slot that was passed in, not a copy: the two pointers
    // are compared.
    EXPECT_EQ(notified, slot);
    // The wallet's event comes first, so listeners to the later two run when the payment has
    // already been made.
    EXPECT_EQ(recorder.names, c.events);
    // Starting does not raise the level; finishing does.
    EXPECT_EQ(ResearchLevels().*Line(c.type).field, 0.0f);
  }
}

// A refused start charges nothing, leaves the slot and the level as they were and
// raises nothing.
TEST_F(ResearchLinesTest, RefusedStartsChangeNothing) {
  struct Case {
    const char* what;
    ResearchType type;
    float level;
    double credits;
    double electricity;
    bool withRods;
    ResearchType slotHolds;
    bool nullSlot;
  };
  // Each row breaks one condition and leaves the others met. The 1e300 wallets rule out the price
  // as the reason, and the top levels 499, 74 and 94 are one below the level at which each of
  // these lines ends.
  const Case cases[] = {
      {"credit line at its top level", ResearchType::Health, 499, 1e300, 1e300, true,
       ResearchType::EMPTY, false},
      {"cost line at its top level", ResearchType::UpgradeMoneyCost, 74, 1e300, 1e300, true,
       ResearchType::EMPTY, false},
      {"time speed at its top level", ResearchType::TimeSpeed, 94, 1e300, 1e300, true,
       ResearchType::EMPTY, false},
      {"credits one short", ResearchType::RunSpeed, 0, 5, 1e300, true, ResearchType::EMPTY, false},
      {"electricity one short", ResearchType::ReduceRodsCost, 0, 1e300, 34, true,
       ResearchType::EMPTY, false},
      {"no rods controller", ResearchType::UpgradeCreditCost, 0, 1e300, 1e300, false,
       ResearchType::EMPTY, false},
      {"slot already running", ResearchType::RunSpeed, 0, 1e300, 1e300, true, ResearchType::Health,
       false},
      {"no slot", ResearchType::RunSpeed, 0, 1e300, 1e300, true, ResearchType::EMPTY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& save = *SaveGameController::GetSaveFile();
    save.Credits = c.credits;
    save.Electricity = c.electricity;
    const ResearchLineOps line = Line(c.type);
    ResearchLevels().*line.field = c.level;
    // The controller's registration carries over from case to case, so it is set both ways: the
    // rows after the one without a controller need it back.
    if (c.withRods) {
      rods.Awake();
    } else {
      rods.OnDestroy();
    }
    auto slot = c.nullSlot ? nullptr : std::make_shared<ResearchLineItemProgressPrefab>();
    if (slot) {
      // 3 and 4 differ from the 15 seconds a started run speed research would write, so an
      // overwritten slot shows.
      slot->ResearchType = c.slotHolds;
      slot->TimeRemaining = 3;
      slot->TotalResearchTime = 4;
    }
    EventRecorder recorder;

    EXPECT_FALSE(line.StartResearch(slot));
    EXPECT_EQ(save.Credits, c.credits);
    EXPECT_EQ(save.Electricity, c.electricity);
    EXPECT_EQ(ResearchLevels().*line.field, c.level);
    if (slot) {
      EXPECT_EQ(slot->ResearchType, c.slotHolds);
      EXPECT_EQ(slot->TimeRemaining, 3.0f);
      EXPECT_EQ(slot->TotalResearchTime, 4.0f);
    }
    EXPECT_EQ(recorder.names, Names{});
  }
}

// Finishing needs no slot and no earlier start: it takes the level from 7 to 8. Only the lines
// that change a price or a cap shown elsewhere raise an event: credit cost raises the credit one,
// while money cost, rods cost and time speed raise the money one.
TEST_F(ResearchLinesTest, FinishAddsALevelAndRaisesTheLinesEvent) {
  const Names none;
  const Names credit{"ResearchFinishedUpdateCreditUpgrades"};
  const Names money{"ResearchFinishedUpdateMoneyUpgrades"};
  const Names expected[15] = {none, none, none,   none,  none, none,  none, none,
                              none, none, credit, money, none, money, money};
  const auto lines = AllResearchLines();
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(lines[i].name);
    ResearchLevels().*lines[i].field = 7;
    // A recorder left over from the line before would still hold that line's event.
    EventRecorder recorder;
    lines[i].EndResearch();
    EXPECT_EQ(ResearchLevels().*lines[i].field, 8.0f);
    EXPECT_EQ(recorder.names, expected[i]);
  }
}

TEST_F(ResearchLinesTest, NextLevelResultShowsTheFactorNowAndAfterTheNextLevel) {
  struct Case {
    ResearchType type;
    float level;
    std::string expected;
  };
  // Trailing zeros are dropped, so 1 shows as "x1". Below 1 the two halves differ: rods cost at
  // level 1 shows the current factor as "x.99", without its leading zero, and the next one as
  // "x0.98".
  const Case cases[] = {
      {ResearchType::RunSpeed, 0, "x1 > x1.01"},
      {ResearchType::IncreaseElectGeneration, 0, "x1 > x1.01"},
      {ResearchType::ResearchSpeed, 0, "x1 > x1.05"},
      {ResearchType::TimeSpeed, 0, "x1.5 > x1.6"},
      {ResearchType::UpgradeCreditCost, 0, "x1 > x0.99"},
      {ResearchType::ReduceRodsCost, 1, "x.99 > x0.98"},
  };
  const auto lines = AllResearchLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ResearchLevels() = {};
    ResearchLevels().*Line(c.type).field = c.level;
    EXPECT_EQ(lines[static_cast<int>(c.type) - 1].NextLevelResult(), c.expected);
  }
}

// Levels are read from the live save on every call.
TEST_F(ResearchLinesTest, AReplacedSaveIsReadAtOnce) {
  // Cooling costs 9 at level 3 and 6 at level 0, so a level kept from the first save would show up
  // as 9 after the swap.
  ResearchLevels().CoolingLevel = 3;
  EXPECT_EQ(Calculators::ResearchCoolingAmountCalculator::ResearchCostForNextLevel(), 9);
  SaveGameController::SetSaveFile(std::make_shared<Core::SaveFileModel>());
  EXPECT_EQ(Calculators::ResearchCoolingAmountCalculator::ResearchCostForNextLevel(), 6);
}

}  // namespace
}  // namespace OvreluxTest
