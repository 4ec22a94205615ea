// The card texts as the screens show them.
#include <gtest/gtest.h>

#include "managers/ManagerFixture.h"
#include "managers/scripts/ManagerTextController.h"

namespace ManagerTest {
namespace {

using Managers::ManagerTextController;
using A = AbilityType;

// An empty fixture of its own groups these tests under their own name while they share the card
// state that ManagerFixture gives them.
class ManagerTextsTest : public ManagerFixture {};

TEST_F(ManagerTextsTest, AbilityTextsShowLevelsAsTheyAreAndMultipliersAsPercentages) {
  struct Case {
    A kind;
    // A plain level for the Plus kinds, but a fraction of one for the Increase kinds: 0.04f is
    // shown as 4%, 3.0f as 3.
    float value;
    const char* text;
  };
  const Case cases[] = {
      {A::PlusArmor, 3.0f, "+3 Armor Level"},
      {A::PlusMaxHeat, 2.0f * 5.0f, "+10 Heat Level"},
      {A::PlusSpeed, 0.1f * 3.0f, "+0.3 Speed Level"},
      {A::PlusCashGrowth, 1.5f, "+1.5 Cash Growth Level"},
      {A::IncreaseArmorPercent, 0.05f * 3.0f, "Armor +15%"},
      {A::IncreaseSpeedtime, 0.05f * 5.0f, "x2 Speed Time +25%"},
      {A::IncreaseCriticalCoolingAmount, 0.04f, "Critical Cooling Amount +4%"},
      {A::IncreaseMoneyGrowthPercent, 0.025f, "Money Growth +2.5%"},
      {A::IncreaseCreditGrowthPercent, 0.0f, "Credit Growth +0%"},
      {A::NONE, 3.0f, ""},
      {static_cast<A>(19), 3.0f, ""},
  };
  // The comparison is exact, so the float noise of a product must be rounded away: 0.05f * 3.0f
  // has to read as 15. Real fractions stay, as 2.5 for 0.025f. NONE and the cast value 19 give an
  // empty text although their value is 3.
  for (const Case& c : cases) {
    EXPECT_EQ(ManagerTextController::GetAbilityText(c.kind, c.value), c.text);
  }
}

// Every value the shipped content can give (1 to 5 stars) reads as a short number.
TEST_F(ManagerTextsTest, ShippedValuesPerStarGiveShortNumbersAtEveryStarCount) {
  // The kinds come from the loaded data, so a kind added to that table is checked here without a
  // change to the test.
  const ManagerBaseDataSO data = ManagerBaseDataSO::Load();
  for (const auto& [kind, perStar] : data.AbilityLevelPerStar) {
    for (int stars = 1; stars <= 5; ++stars) {
      const std::string text =
          ManagerTextController::GetAbilityText(kind, perStar * static_cast<float>(stars));
      EXPECT_LE(text.size(), 34u) << text;
      // A run of zeros betrays float noise, such as 15.000001 in place of 15. A plain 1000 would
      // fail as well.
      EXPECT_EQ(text.find("000"), std::string::npos) << text;
    }
  }
}

TEST_F(ManagerTextsTest, RaritySlotAndSaleTexts) {
  EXPECT_EQ(ManagerTextController::GetManagerRarityNameText(ManagerRarity::Common), "Common");
  EXPECT_EQ(ManagerTextController::GetManagerRarityNameText(ManagerRarity::Rare),
            "<color=orange>Rare</color>");
  EXPECT_EQ(ManagerTextController::GetManagerRarityNameText(ManagerRarity::Legendary),
            "<color=yellow>Legendary</color>");
  EXPECT_EQ(ManagerTextController::GetManagerRarityNameText(static_cast<ManagerRarity>(3)), "");

  // The cost follows CurrentCardSlots at the time of the call: the fixture's starting state gives
  // 200, two slots give 300.
  EXPECT_EQ(ManagerTextController::GetCardSlotUnlockCost(), "Unlock \n 200 <sprite=0>");
  cards().CurrentCardSlots = 2;
  EXPECT_EQ(ManagerTextController::GetCardSlotUnlockCost(), "Unlock \n 300 <sprite=0>");

  EXPECT_EQ(ManagerTextController::GetSellManagersConfirmText(24),
            "Are you sure you want to sell the selected managers? You'll get <sprite=0> 24. "
            "<color=yellow>This Can't be undone!</color>");
}

TEST_F(ManagerTextsTest, NamesAreShownWithTheirTagsAsText) {
  ManagerController::ManagerModel card;
  card.ManagerName = "Ada<b>";
  // Only the opening bracket is wrapped. Without it the rest, "b>", can no longer form a tag, so
  // the name cannot restyle the text around it.
  EXPECT_EQ(ManagerTextController::GetManagerNameText(card), "Ada<noparse><</noparse>b>");
  card.ManagerName.reset();
  EXPECT_EQ(ManagerTextController::GetManagerNameText(card), "");
}

TEST_F(ManagerTextsTest, MergeHighlightIsRaisedOnlyForACard) {
  int raised = 0;
  auto sub = ManagerEvents::ManagerSelectedToMerge.Subscribe([&](Card) { ++raised; });
  // A null card is dropped before the subscribers are called, so the handler counts nothing here.
  ManagerEvents::FireManagerSelectedToMerge(nullptr);
  EXPECT_EQ(raised, 0);
  ManagerEvents::FireManagerSelectedToMerge(AddCommon(1));
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace ManagerTest
