/*
 * Checks what ResearchDataController does with a ResearchType value: which texts it writes into
 * the labels, which wallet it looks at, and how it treats values that stand for no research. The
 * fixture builds four labels under one root, Fill hands them over, and the tests read the texts
 * back. The tests set credits, electricity and levels straight in the shared save, so the wallet
 * and level checks depend on what was written there just before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculators/CalculatorTestSupport.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "progression/research/ResearchDataController.h"

namespace OvreluxTest {
namespace {

using Core::ResearchLineItemProgressPrefab;
using Core::ResearchType;
using Progression::ResearchDataController;

class ResearchRoutingTest : public CalculatorTest {
 protected:
  // The base set-up runs first. Each label starts as "untouched", which lets a test tell a label
  // that was never written from one that was given an empty text.
  void SetUp() override {
    CalculatorTest::SetUp();
    Platform::GameObject* root = Platform::Widgets::MakeRoot("Screen")->gameObject();
    // The pairs hold the addresses of the members, so the loop fills the fixture's own pointers
    // and not copies of them.
    for (auto [label, name] : {std::pair{&nameLabel, "Name"}, std::pair{&effect, "Effect"},
                               std::pair{&cost, "Cost"}, std::pair{&time, "Time"}}) {
      *label = Platform::Widgets::MakeLabel(root, name, "untouched");
    }
  }
  // The four labels share one type, so the compiler would not notice two of them swapped here; the
  // order must stay name, effect, cost, time.
  void Fill(ResearchType type) {
    ResearchDataController::SetupSelectResearchLineItem(type, nameLabel, effect, cost, time);
  }
  Platform::Label* nameLabel = nullptr;
  Platform::Label* effect = nullptr;
  Platform::Label* cost = nullptr;
  Platform::Label* time = nullptr;
};

// Each value reaches its own line: name, factor now and next, the price in the line's
// currency and the research time of a fresh save.
TEST_F(ResearchRoutingTest, EachValueRoutesToItsLineAndItsCurrency) {
  struct Row {
    const char* name;
    const char* effect;
    const char* cost;
    const char* time;
  };
  constexpr const char* k15s = "15<size=75%>s</size>";
  // Rows stand in the order of the numeric enumeration values, starting at 1. Value 14 reads
  // rows[13], the line priced 35 in <sprite=16>. Renumbering the enumeration means reordering this
  // table.
  const Row rows[15] = {
      {"Speed", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Cooling", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Health", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Regen", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Armor", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Critical Cooling Amount", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Max Heat", "x1 > x1.01", "<sprite=5> 5 ", k15s},
      {"<sprite=2> Growth", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"<sprite=5> Growth", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Research Speed", "x1 > x1.05", "<sprite=5> 6 ", k15s},
      {"Upgrade <sprite=5> Cost", "x1 > x0.99", "<sprite=16> 32", k15s},
      {"Upgrade <sprite=2> Cost", "x1 > x0.99", "<sprite=16> 32", k15s},
      {"Increase <sprite=14> Generation", "x1 > x1.01", "<sprite=5> 6 ", k15s},
      {"Reduce <sprite=3> Cost", "x1 > x0.99", "<sprite=16> 35", k15s},
      {"Increase Max Time Speed", "x1.5 > x1.6", "<sprite=16> 58", "30<size=75%>s</size>"},
  };
  for (int value = 1; value <= 15; ++value) {
    const Row& row = rows[value - 1];
    SCOPED_TRACE(row.name);
    const auto type = static_cast<ResearchType>(value);
    Fill(type);
    EXPECT_EQ(nameLabel->text(), row.name);
    EXPECT_EQ(ResearchDataController::GetResearchName(type), row.name);
    EXPECT_EQ(effect->text(), row.effect);
    EXPECT_EQ(cost->text(), row.cost);
    EXPECT_EQ(time->text(), row.time);
    // Cleared so that the next check cannot pass on the text Fill left behind: SetupActiveResearch
    // has to write the same effect itself.
    effect->SetText("");
    ResearchDataController::SetupActiveResearch(type, nameLabel, effect);
    EXPECT_EQ(effect->text(), row.effect);
  }
}

// Credit lines look at the credits, electricity lines at the banked electricity (not
// the pending), both up to exactly the price; the cap is not looked at.
TEST_F(ResearchRoutingTest, AffordabilityReadsTheLinesOwnWallet) {
  struct Case {
    ResearchType type;
    double credits;
    double electricity;
    double pending;
    bool canBuy;
  };
  // Each refused case is rich in the money that must not count: 1e9 electricity does not help a
  // credit line that is 0.01 short of 6, and 1e9 credits and 1e9 pending do not help at 34 of 35
  // electricity.
  const Case cases[] = {
      {ResearchType::Health, 6, 0, 0, true},
      {ResearchType::Health, 5.99, 1e9, 0, false},
      {ResearchType::ReduceRodsCost, 1e9, 35, 0, true},
      {ResearchType::ReduceRodsCost, 1e9, 34, 1e9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The cases share one save, so each sets all three amounts and inherits nothing from the one
    // before.
    auto& save = *SaveGameController::GetSaveFile();
    save.Credits = c.credits;
    save.Electricity = c.electricity;
    save.PendingElectricity = c.pending;
    EXPECT_EQ(ResearchDataController::CanBuyNextLevel(c.type), c.canBuy);
  }
  ResearchLevels().RodsCost = 74;  // the next level would reach the cap of 75
  // With this much electricity the price cannot be the reason for the refusal below, which leaves
  // the cap. CanBuyNextLevel still says yes, so a caller must heed the result of BuyNextLevel.
  SaveGameController::GetSaveFile()->Electricity = 1e300;
  EXPECT_TRUE(ResearchDataController::CanBuyNextLevel(ResearchType::ReduceRodsCost));
  auto slot = std::make_shared<ResearchLineItemProgressPrefab>();
  EXPECT_FALSE(ResearchDataController::BuyNextLevel(ResearchType::ReduceRodsCost, slot));
  EXPECT_EQ(slot->ResearchType, ResearchType::EMPTY);
}

// EMPTY and values outside the enumeration: no name, labels untouched, never
// affordable or started, and a finish that changes no level.
TEST_F(ResearchRoutingTest, NeutralTypesDoNothing) {
  // Both wallets are full, so a refusal below comes from the type and not from a lack of money.
  auto& save = *SaveGameController::GetSaveFile();
  save.Credits = 1e300;
  save.Electricity = 1e300;
  // 0 and 16 lie directly outside the 1 to 15 of the table above, and -1 covers negative values.
  for (const int value : {0, -1, 16}) {
    SCOPED_TRACE(value);
    const auto type = static_cast<ResearchType>(value);
    // Made anew for each value and before the calls, so the empty list checked below covers
    // everything this pass does, the finish included.
    EventRecorder recorder;
    Fill(type);
    ResearchDataController::SetupActiveResearch(type, nameLabel, effect);
    for (Platform::Label* label : {nameLabel, effect, cost, time}) {
      EXPECT_EQ(label->text(), "untouched");
    }
    EXPECT_EQ(ResearchDataController::GetResearchName(type), "");
    EXPECT_FALSE(ResearchDataController::CanBuyNextLevel(type));
    auto slot = std::make_shared<ResearchLineItemProgressPrefab>();
    EXPECT_FALSE(ResearchDataController::BuyNextLevel(type, slot));
    EXPECT_EQ(slot->ResearchType, ResearchType::EMPTY);
    ResearchDataController::FinishResearch(type);
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_EQ(save.Credits, 1e300);
  }
  // Summed once after the loop: a level raised by any of the three values would leave the total
  // above 0.
  float levels = 0;
  Core::ResearchUpgradesModel::VisitFields(ResearchLevels(),
                                           [&](const char*, float level) { levels += level; });
  EXPECT_EQ(levels, 0.0f);
}

}  // namespace
}  // namespace OvreluxTest
