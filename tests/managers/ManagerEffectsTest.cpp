// The equipped cards rebuilt into the game-wide effects, one card per frame, and the
// calculators reading them.
#include <gtest/gtest.h>

#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"
#include "managers/ManagerExtensions.h"
#include "managers/ManagerFixture.h"

namespace ManagerTest {
namespace {

using A = AbilityType;

class ManagerEffectsTest : public ManagerFixture {
 protected:
  Card Equip(std::int32_t stars, A one, A two = A::NONE, A three = A::NONE) {
    const ManagerRarity rarity = three != A::NONE ? ManagerRarity::Legendary
                                 : two != A::NONE ? ManagerRarity::Rare
                                                  : ManagerRarity::Common;
    return AddCard(stars, rarity, one, two, three, true);
  }
};

TEST_F(ManagerEffectsTest, StartingWithNoCardSetsTheBasesAtOnce) {
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.0f);
  EXPECT_EQ(GameWideManagerEffects::SpeedTime, 1.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusArmor, 0.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusMaxHeat, 0.0f);
}

// The first card counts in the step that starts the rebuild, each further one an end
// of frame later; a restart begins again from the bases.
TEST_F(ManagerEffectsTest, RebuildAddsOneCardPerFrameAndARestartCountsNothingTwice) {
  Equip(2, A::IncreaseArmorPercent);
  cards().AssignedCards.push_back(nullptr);  // an empty entry is skipped without a frame
  Equip(3, A::IncreaseArmorPercent);
  controller->UpdateManagerGameWideEffects();
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);
  Frame();
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.5f);
  controller->UpdateManagerGameWideEffects();
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);
  Frame(3);
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.5f);
}

TEST_F(ManagerEffectsTest, UnequippingTheOnlyCardReturnsEveryValueToItsBase) {
  const Card card = Equip(4, A::PlusCooling, A::IncreaseDodgeTime);
  controller->UpdateManagerGameWideEffects();
  EXPECT_EQ(GameWideManagerEffects::PlusCooling, 4.0f);
  ASSERT_TRUE(controller->ManagerSelected_Event(card));
  EXPECT_EQ(GameWideManagerEffects::PlusCooling, 0.0f);
  EXPECT_EQ(GameWideManagerEffects::DodgeTime, 1.0f);
}

TEST_F(ManagerEffectsTest, OnlyTheCardsAbilitiesCountAndAKindWithoutAValueAddsNothing) {
  ManagerBaseDataSO data = TestData();
  data.AbilityLevelPerStar.erase(A::PlusSpeed);
  controller->managerBaseDataSO = data;
  // The Common card counts its one ability; the second card's first kind has no value
  // per star, and its second kind still counts.
  Equip(2, A::PlusHealth);
  Equip(3, A::PlusSpeed, A::IncreaseCoolingPercent);
  controller->UpdateManagerGameWideEffects();
  Frame();
  EXPECT_EQ(GameWideManagerEffects::PlusHealth, 2.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusSpeed, 0.0f);
  EXPECT_EQ(GameWideManagerEffects::CoolingPercent, 1.0f + 0.05f * 3.0f);
  EXPECT_EQ(Managers::ManagerExtensions::AbilityOneMultiplier(*cards().AssignedCards[1]), 0.0f);
  EXPECT_EQ(Managers::ManagerExtensions::AbilityTwoMultiplier(*cards().AssignedCards[1]),
            0.05f * 3.0f);
}

// Two equipped cards reach the reactor's maximum heat exactly: a multiplier of
// 1 + 0.04 x 3 and 2 x 2 extra levels.
TEST_F(ManagerEffectsTest, TwoEquippedCardsReachTheCalculatorsValuesExactly) {
  using Calculators::ReactorMaxHeatCalculator;
  const float research = Calculators::ResearchMaxReactorHeatCalculator::CurrentResearchMultiplier();
  EXPECT_EQ(ReactorMaxHeatCalculator::MaxHeat(), 50.0f * research);
  const double price = ReactorMaxHeatCalculator::CreditCostForNextLevel();
  Equip(3, A::IncreaseMaxHeatPercent);
  Equip(2, A::PlusMaxHeat);
  controller->UpdateManagerGameWideEffects();
  Frame();
  EXPECT_EQ(ReactorMaxHeatCalculator::TotalLevel(), 4.0f);
  EXPECT_EQ(ReactorMaxHeatCalculator::MaxHeat(),
            (50.0f + 1.0f * 4.0f) * research * (1.0f + 0.04f * 3.0f));
  // The extra levels count towards the cap but not the price.
  EXPECT_EQ(ReactorMaxHeatCalculator::CreditCostForNextLevel(), price);
}

TEST_F(ManagerEffectsTest, ExtraSpeedLevelsBringTheSpeedLineToItsCap) {
  using Calculators::PersonnelSpeedCalculator;
  SaveGameController::GetCreditUpgrades()->SpeedLevel = 494;
  EXPECT_FALSE(PersonnelSpeedCalculator::IsMaxLevel());
  Equip(5, A::PlusSpeed);
  controller->UpdateManagerGameWideEffects();
  EXPECT_EQ(PersonnelSpeedCalculator::TotalLevel(), 499.0f);
  EXPECT_TRUE(PersonnelSpeedCalculator::IsMaxLevel());
}

TEST_F(ManagerEffectsTest, ADestroyedControllerLeavesTheValuesAndStopsItsRebuild) {
  Equip(2, A::IncreaseArmorPercent);
  Equip(3, A::IncreaseArmorPercent);
  controller->UpdateManagerGameWideEffects();
  Platform::GameObject::Destroy(controller->gameObject());
  Frame(3);
  EXPECT_EQ(ManagerController::Instance, nullptr);
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);
}

}  // namespace
}  // namespace ManagerTest
