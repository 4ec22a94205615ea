// Draws: the tiers' star rolls, the rarity roll, the first-card rule and the order of
// the random draws that build a card.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "managers/ManagerController.h"
#include "managers/ManagerFixture.h"

namespace ManagerTest {
namespace {

using ::testing::ElementsAre;

class ManagerDrawTest : public ManagerFixture {};

// The single-precision thresholds: 0.93f and 0.97f widened to double lie above 0.93 and
// 0.97, so a double comparison would give the upper stars at exactly the threshold.
TEST_F(ManagerDrawTest, TierStarsSwitchJustAboveEachFloatThreshold) {
  enum Tier { Low, Mid, High };
  struct Case {
    Tier tier;
    float r;
    int stars;
  };
  const Case cases[] = {
      {Low, 0.0f, 1},         {Low, 0.88f, 1},  {Low, Above(0.88f), 2},  {Mid, 0.93f, 3},
      {Mid, Above(0.93f), 4}, {High, 0.97f, 4}, {High, Above(0.97f), 5}, {High, 1.0f, 5},
  };
  AddCommon(1);  // not the first card: no first-card rule
  for (const Case& c : cases) {
    random->Push(c.r);
    random->Push(0.0);  // Common
    QueueBuild(0.0, 0, 1, {0});
    const Card card = c.tier == Low   ? controller->LowManagerPurchase()
                      : c.tier == Mid ? controller->MidManagerPurchase()
                                      : controller->HighManagerPurchase();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->StarLevel, c.stars) << "r = " << c.r;
  }
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(ManagerDrawTest, RarityThresholdsGiveOneTwoOrThreeDifferentAbilities) {
  struct Case {
    float r2;
    ManagerRarity rarity;
    std::vector<AbilityType> abilities;
  };
  using A = AbilityType;
  const Case cases[] = {
      {88.0f, ManagerRarity::Common, {A::IncreaseArmorPercent, A::NONE, A::NONE}},
      {Above(88.0f),
       ManagerRarity::Rare,
       {A::IncreaseArmorPercent, A::IncreaseHealthPercent, A::NONE}},
      {97.0f, ManagerRarity::Rare, {A::IncreaseArmorPercent, A::IncreaseHealthPercent, A::NONE}},
      {Above(97.0f),
       ManagerRarity::Legendary,
       {A::IncreaseArmorPercent, A::IncreaseHealthPercent, A::IncreaseHealthRegenPercent}},
  };
  AddCommon(1);
  for (const Case& c : cases) {
    random->Push(c.r2);
    const std::size_t count = c.rarity == ManagerRarity::Common ? 1
                              : c.rarity == ManagerRarity::Rare ? 2
                                                                : 3;
    QueueBuild(0.0, 0, 1, std::vector<int>(count, 0));  // index 0 of what is left each time
    const Card card = controller->GenerateNewManager(3);
    EXPECT_EQ(card->Rarity, c.rarity) << "r2 = " << c.r2;
    EXPECT_THAT((std::vector{card->AbilityOne, card->AbilityTwo, card->AbilityThree}),
                ::testing::ElementsAreArray(c.abilities))
        << "r2 = " << c.r2;
  }
}

TEST_F(ManagerDrawTest, FirstCardOfAnEmptyCollectionHasTwoStarsAndIsAtLeastRare) {
  struct Case {
    bool empty;
    int stars;
    float r2;
    int wantStars;
    ManagerRarity wantRarity;
  };
  const Case cases[] = {
      {true, 1, 0.0f, 2, ManagerRarity::Rare},    {true, 2, 0.0f, 2, ManagerRarity::Rare},
      {true, 4, 0.0f, 4, ManagerRarity::Rare},    {true, 1, 99.0f, 2, ManagerRarity::Legendary},
      {false, 1, 0.0f, 1, ManagerRarity::Common},
  };
  for (const Case& c : cases) {
    cards().UnassignedCards.clear();
    if (!c.empty) AddCommon(1);
    random->Push(c.r2);
    const int abilities = c.wantRarity == ManagerRarity::Common ? 1
                          : c.wantRarity == ManagerRarity::Rare ? 2
                                                                : 3;
    QueueBuild(0.0, 0, 1, std::vector<int>(static_cast<std::size_t>(abilities), 0));
    const Card card = controller->GenerateNewManager(c.stars);
    EXPECT_EQ(card->StarLevel, c.wantStars);
    EXPECT_EQ(card->Rarity, c.wantRarity);
  }
}

TEST_F(ManagerDrawTest, FirstCardRuleAppliesAgainOnceEveryCardIsSold) {
  CardList owned{AddCommon(1), AddCommon(3)};
  controller->SellManager(owned);
  ASSERT_EQ(cards().TotalCards(), 0);
  random->Push(0.5);  // stars: 1
  random->Push(0.0);  // Common, lifted to Rare
  QueueBuild(0.0, 0, 1, {0, 0});
  const Card card = controller->LowManagerPurchase();
  EXPECT_EQ(card->StarLevel, 2);
  EXPECT_EQ(card->Rarity, ManagerRarity::Rare);
}

// Stars, rarity, gender, name, portrait, then the abilities, each without the ones
// already taken; the card is appended, announced once and revealed.
TEST_F(ManagerDrawTest, ATierDrawTakesItsDrawsInOrderAndAnnouncesTheCard) {
  AddCommon(1);
  const std::int32_t nextId = cards().CurrentManagerIdCounter;
  random->Push(0.99);  // 5 stars
  random->Push(99.0);  // Legendary
  QueueBuild(0.75, 31, 8, {10, 10, 0});
  const Card card = controller->HighManagerPurchase();

  std::vector<std::string> calls;
  for (const auto& call : random->calls()) {
    calls.push_back(call.kind + " " + std::to_string(int(call.a)) + ".." +
                    std::to_string(int(call.b)));
  }
  EXPECT_THAT(calls, ElementsAre("float 0..1", "float 0..100", "float 0..1", "int 0..32",
                                 "int 1..9", "int 0..18", "int 0..17", "int 0..16"));
  EXPECT_EQ(card->StarLevel, 5);
  EXPECT_EQ(card->Rarity, ManagerRarity::Legendary);
  EXPECT_TRUE(card->isMale);
  EXPECT_EQ(card->ManagerName, "Hayden");
  EXPECT_EQ(card->ImageId, 8);
  EXPECT_EQ(card->Id, nextId);
  EXPECT_EQ(cards().CurrentManagerIdCounter, nextId + 1);
  // Index 10 of 1..18 is kind 11; of the rest it is kind 12; index 0 is kind 1.
  EXPECT_EQ(card->AbilityOne, AbilityType::PlusArmor);
  EXPECT_EQ(card->AbilityTwo, AbilityType::PlusHealth);
  EXPECT_EQ(card->AbilityThree, AbilityType::IncreaseArmorPercent);
  EXPECT_EQ(cards().UnassignedCards.back(), card);
  EXPECT_THAT(log, ElementsAre("Purchased " + std::to_string(nextId)));
  EXPECT_THAT(reveal->shown, ElementsAre(card));
}

TEST_F(ManagerDrawTest, FemaleCardsTakeTheirNameAndPortraitFromTheFemaleLists) {
  AddCommon(1);
  random->Push(0.0);
  random->Push(0.0);
  QueueBuild(0.5, 33, 1, {0});  // 0.5 is not above 0.5: female
  const Card card = controller->LowManagerPurchase();
  EXPECT_FALSE(card->isMale);
  EXPECT_EQ(card->ManagerName, "Julia");
  EXPECT_EQ(card->ImageId, 1);
}

TEST_F(ManagerDrawTest, PortraitKeysNeverDrawnFromAnEmptyRange) {
  ManagerBaseDataSO data = TestData();
  data.MaleManagerImages = {{0, "manager/male/0"}};
  data.FemaleManagerImages.clear();
  controller->managerBaseDataSO = data;
  EXPECT_EQ(controller->GetNewManagerImage(true), 0);
  EXPECT_EQ(controller->GetNewManagerImage(false), 0);
  EXPECT_TRUE(random->calls().empty());
}

// The event of a drawn card, not the one of a finished sale (which closes the sell
// panel).
TEST_F(ManagerDrawTest, DailyRewardCardIsAddedRevealedAndAnnouncedAsADrawnCard) {
  random->Push(0.0);  // Common, lifted to Rare by the first-card rule
  QueueBuild(0.0, 0, 1, {0, 0});
  const Card card = controller->DailyRewardManager(3);
  EXPECT_EQ(card->StarLevel, 3);
  EXPECT_EQ(card->Rarity, ManagerRarity::Rare);
  EXPECT_THAT(cards().UnassignedCards, ElementsAre(card));
  EXPECT_THAT(reveal->shown, ElementsAre(card));
  EXPECT_THAT(log, ElementsAre("Purchased " + std::to_string(card->Id)));
}

TEST_F(ManagerDrawTest, NamesAreTheFixedListsInOrder) {
  EXPECT_EQ(ManagerController::MaleNames.front(), "Ivan");
  EXPECT_EQ(ManagerController::MaleNames[20], "Christopher");
  EXPECT_EQ(ManagerController::FemaleNames.front(), "Anna");
  EXPECT_EQ(ManagerController::FemaleNames[13], "Draga");
  random->Push(20);
  EXPECT_EQ(ManagerController::GetMaleName(), "Christopher");
}

}  // namespace
}  // namespace ManagerTest
