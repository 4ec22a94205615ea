// Equipping, slots, merging and selling: what each operation changes, in which order it
// announces it, and that a refused one changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "managers/ManagerController.h"
#include "managers/ManagerFixture.h"

namespace ManagerTest {
namespace {

using ::testing::ElementsAre;
using A = AbilityType;

class ManagerOperationsTest : public ManagerFixture {};

// Covers both ways into the same toggle: the selection event, which the started controller listens
// to, and the direct call. A tap equips an owned card and unequips an equipped one.
TEST_F(ManagerOperationsTest, EquipTapsMoveCardsBetweenTheListsAndRebuildTheEffects) {
  const Card first = AddCard(2, ManagerRarity::Common, A::IncreaseArmorPercent);
  const Card second = AddCard(3, ManagerRarity::Common, A::IncreaseArmorPercent);
  // A fresh save has one slot, which would refuse the second card.
  cards().CurrentCardSlots = 2;

  // The effects already count the card when its event is raised.
  float armorAtEvent = 0;
  auto sub = ManagerEvents::ManagerEquipped.Subscribe(
      [&](Card) { armorAtEvent = GameWideManagerEffects::ArmorPercent; });
  ManagerEvents::FireManagerSelected(second);
  // 1 + 0.1 x 3 stars. A single card is counted in the step that starts the rebuild, so no frame
  // has to run first.
  EXPECT_EQ(armorAtEvent, 1.3f);
  EXPECT_TRUE(controller->ManagerSelected_Event(first));
  // Equipped cards stand in the order they were equipped, not in Id order.
  EXPECT_THAT(cards().AssignedCards, ElementsAre(second, first));
  EXPECT_TRUE(cards().UnassignedCards.empty());

  // Unequipping always works and appends to the owned cards.
  EXPECT_TRUE(controller->ManagerSelected_Event(second));
  EXPECT_THAT(cards().AssignedCards, ElementsAre(first));
  EXPECT_THAT(cards().UnassignedCards, ElementsAre(second));
  // Only the two-star card is left: 1 + 0.1 x 2.
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);
  EXPECT_THAT(log, ElementsAre("Equipped 2", "Equipped 1", "Unequipped 2"));
}

TEST_F(ManagerOperationsTest, RefusedEquipsChangeNothing) {
  const Card equipped =
      AddCard(2, ManagerRarity::Common, A::IncreaseArmorPercent, A::NONE, A::NONE, true);
  const Card owned = AddCommon(3);
  // The equipped card was put straight into the list, so the effects are built here to give the
  // 1.2 that the refusals must leave untouched.
  controller->UpdateManagerGameWideEffects();
  // A copy has the same Id and fields but is another object; cards are matched by identity, so
  // equal contents are not enough.
  auto stranger = std::make_shared<ManagerController::ManagerModel>(*owned);  // not in the save

  cards().CurrentCardSlots = 1;
  EXPECT_FALSE(controller->ManagerSelected_Event(owned));  // every slot taken
  // With a slot free, the next two refusals can only be due to the card itself.
  cards().CurrentCardSlots = 2;
  EXPECT_FALSE(controller->ManagerSelected_Event(stranger));  // a stale widget's card
  EXPECT_FALSE(controller->ManagerSelected_Event(nullptr));

  EXPECT_THAT(cards().AssignedCards, ElementsAre(equipped));
  EXPECT_THAT(cards().UnassignedCards, ElementsAre(owned));
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);
  EXPECT_TRUE(log.empty());
}

// With the base of 100 and one slot owned, the next slot costs 100 x 2 = 200, and the one after it
// 100 x 3 = 300.
TEST_F(ManagerOperationsTest, SlotCostsTheBaseTimesTheNextSlotCount) {
  // One gem short of the price. Writing the field directly raises no gem event, so the log holds
  // only what the controller does.
  SaveGameController::savedGame->Gems = 199;
  EXPECT_EQ(controller->GetManagerSlotCost(), 200.0);
  EXPECT_FALSE(controller->BuyNewManagerSlot());
  EXPECT_EQ(SaveGameController::GetGems(), 199.0);
  EXPECT_EQ(cards().CurrentCardSlots, 1);
  EXPECT_TRUE(log.empty());

  // Exactly the price is enough and leaves zero gems.
  SaveGameController::savedGame->Gems = 200;
  EXPECT_TRUE(controller->BuyNewManagerSlot());
  EXPECT_EQ(SaveGameController::GetGems(), 0.0);
  EXPECT_EQ(cards().CurrentCardSlots, 2);
  EXPECT_EQ(controller->GetManagerSlotCost(), 300.0);
  // The gems are taken before the slot is announced, so a listener to the slot event already sees
  // the new balance.
  EXPECT_THAT(log, ElementsAre("Gems 0", "SlotPurchased"));
}

// An edited save with a huge slot count: the price stays positive (a 32-bit product
// would wrap round to a negative one, which would pay gems) and the count cannot wrap.
TEST_F(ManagerOperationsTest, SlotPriceOfAHugeSlotCountNeitherWrapsNorPays) {
  SaveGameController::savedGame->Gems = 100;
  cards().CurrentCardSlots = 21474836;
  // 21474837 x 100 is 2147483700, just above 2147483647, the largest 32-bit signed value.
  EXPECT_EQ(controller->GetManagerSlotCost(), 2147483700.0);
  EXPECT_FALSE(controller->BuyNewManagerSlot());
  // The count is now at the 32-bit limit and the gems far exceed the price, so the refusal comes
  // from the count and not from the cost.
  cards().CurrentCardSlots = 2147483647;
  SaveGameController::savedGame->Gems = 1e15;
  EXPECT_FALSE(controller->BuyNewManagerSlot());
  EXPECT_EQ(cards().CurrentCardSlots, 2147483647);
  EXPECT_EQ(SaveGameController::GetGems(), 1e15);
}

// The merge draw is widened to double before it is compared: 0.98f is above 0.98 and
// 0.95f below 0.95.
TEST_F(ManagerOperationsTest, MergeRarityRisesAtTheDoubleThresholds) {
  struct Case {
    ManagerRarity rarity;
    float r;
    ManagerRarity after;
  };
  const Case cases[] = {
      {ManagerRarity::Rare, 0.98f, ManagerRarity::Legendary},
      {ManagerRarity::Rare, 0.97f, ManagerRarity::Rare},
      {ManagerRarity::Common, 0.95f, ManagerRarity::Common},
      {ManagerRarity::Common, Above(0.95f), ManagerRarity::Rare},
      {ManagerRarity::Common, 1.0f, ManagerRarity::Rare},  // never two rarities at once
      {ManagerRarity::Legendary, 1.0f, ManagerRarity::Legendary},
  };
  for (const Case& c : cases) {
    const bool common = c.rarity == ManagerRarity::Common;
    // Three alike cards with as many abilities as their rarity has: one, two or three.
    auto make = [&] {
      return AddCard(2, c.rarity, A::IncreaseArmorPercent,
                     common ? A::NONE : A::IncreaseHealthPercent,
                     c.rarity == ManagerRarity::Legendary ? A::PlusSpeed : A::NONE);
    };
    const Card kept = make(), two = make(), three = make();
    // The rarity draw is taken even for a Legendary card, which cannot rise; the check that
    // nothing remains queued depends on it.
    random->Push(c.r);
    // An ability is drawn only when the rarity rises. Queueing one in the other cases would leave
    // it over and fail the check below.
    if (c.after != c.rarity) random->Push(0);  // the new ability: first one left
    ASSERT_TRUE(controller->MergeManagers(kept, two, three));
    EXPECT_EQ(kept->Rarity, c.after) << "r = " << c.r;
    EXPECT_EQ(kept->StarLevel, 3);
    if (c.after == ManagerRarity::Legendary && c.rarity == ManagerRarity::Rare) {
      // The Rare card holds kinds 1 and 2, so index 0 of the kinds left is kind 3.
      EXPECT_EQ(kept->AbilityThree, A::IncreaseHealthRegenPercent);
    }
    if (c.after == ManagerRarity::Rare && common) {
      // The Common card holds kind 1, so index 0 of the rest is kind 2; the third place stays
      // empty.
      EXPECT_EQ(kept->AbilityTwo, A::IncreaseHealthPercent);
      EXPECT_EQ(kept->AbilityThree, A::NONE);
    }
    EXPECT_EQ(random->remaining(), 0u);
    cards().UnassignedCards.clear();
  }
}

// The merged cards lie among others, so the check on the list shows that the kept card does not
// move and the neighbours keep their order.
TEST_F(ManagerOperationsTest, MergeKeepsTheFirstCardInPlaceAndRemovesTheOtherTwo) {
  const Card before = AddCommon(1);
  const Card kept = AddCommon(2);
  const Card two = AddCommon(2);
  const Card after = AddCommon(4);
  const Card three = AddCommon(2);
  const auto id = kept->Id;
  // A draw too low to raise the rarity, so no ability draw follows.
  random->Push(0.0);
  ASSERT_TRUE(controller->MergeManagers(kept, two, three));
  EXPECT_THAT(cards().UnassignedCards, ElementsAre(before, kept, after));
  EXPECT_EQ(kept->Id, id);
  EXPECT_EQ(kept->StarLevel, 3);
  EXPECT_THAT(reveal->shown, ElementsAre(kept));
  EXPECT_THAT(log, ElementsAre("Merged"));
}

TEST_F(ManagerOperationsTest, RefusedMergesChangeNothing) {
  // Three cards that would merge; most cases below swap in one pick that breaks a single rule.
  const Card a = AddCommon(2), b = AddCommon(2), c = AddCommon(2);
  const Card threeStars = AddCommon(3);
  const Card rare = AddCard(2, ManagerRarity::Rare, A::PlusArmor, A::PlusSpeed);
  const Card equipped = AddCard(2, ManagerRarity::Common, A::PlusArmor, A::NONE, A::NONE, true);
  const Card top1 = AddCommon(5), top2 = AddCommon(5), top3 = AddCommon(5);
  // Equal to the first card in every field, Id included, but not in the owned list.
  const Card sold = std::make_shared<ManagerController::ManagerModel>(*a);
  struct Case {
    const char* why;
    Card first, second, third;
  };
  const Case cases[] = {
      {"a pick is missing", a, b, nullptr},
      {"the same card twice", a, b, b},
      {"the first card twice", a, a, c},
      {"a pick is equipped", a, b, equipped},
      {"a pick is no longer in the save", a, b, sold},
      {"stars differ", a, b, threeStars},
      {"rarity differs", a, b, rare},
      {"the first is at the most stars", top1, top2, top3},
  };
  // This copies the pointers, not the cards, so a changed star count would show in both lists; the
  // stars are therefore saved separately.
  const CardList owned = cards().UnassignedCards;
  std::vector<std::int32_t> stars;
  for (const Card& card : owned) stars.push_back(card->StarLevel);
  for (const Case& k : cases) {
    EXPECT_FALSE(controller->MergeManagers(k.first, k.second, k.third)) << k.why;
  }
  EXPECT_EQ(cards().UnassignedCards, owned);
  for (std::size_t i = 0; i < owned.size(); ++i) EXPECT_EQ(owned[i]->StarLevel, stars[i]);
  // Every check comes before the rarity draw, so a refused merge uses up no random number.
  EXPECT_TRUE(random->calls().empty());
  EXPECT_TRUE(log.empty());
}

// A card pays 8 gems a star: 24 + 24 + 40 = 88.
TEST_F(ManagerOperationsTest, SaleOfThreeThreeAndFiveStarsPaysEightyEightInThreeGrants) {
  SaveGameController::savedGame->Gems = 0;
  const Card keep = AddCommon(1);
  const Card equipped = AddCard(4, ManagerRarity::Common, A::PlusArmor, A::NONE, A::NONE, true);
  const Card five = AddCommon(5);
  CardList selection{AddCommon(3), AddCommon(3), equipped, five, five};
  // The value is what the sale pays: neither the equipped card nor a second listing counts.
  EXPECT_EQ(controller->GetValueOfManagersToSell(selection), 88);
  EXPECT_EQ(controller->SellManager(selection), 88);
  EXPECT_EQ(SaveGameController::GetGems(), 88.0);
  // Each card sold is its own grant with its own gem event, showing the running total; the panel
  // update follows once, after the last.
  EXPECT_THAT(log, ElementsAre("Gems 24", "Gems 48", "Gems 88", "Shown"));
  EXPECT_TRUE(selection.empty());
  EXPECT_THAT(cards().UnassignedCards, ElementsAre(keep));
  EXPECT_THAT(cards().AssignedCards, ElementsAre(equipped));
}

// The sell panel's selection list is emptied by the sale; passing the owned list
// itself must not trip over the cards it removes.
TEST_F(ManagerOperationsTest, SellingTheOwnedListItselfSellsEveryOwnedCard) {
  SaveGameController::savedGame->Gems = 0;
  AddCommon(1);
  AddCommon(2);
  // The argument is the very list the sale removes cards from, and both must still be paid: 8 + 16
  // = 24.
  EXPECT_EQ(controller->SellManager(cards().UnassignedCards), 24);
  EXPECT_TRUE(cards().UnassignedCards.empty());
}

TEST_F(ManagerOperationsTest, CardsAreFoundByTheirId) {
  const Card owned = AddCommon(1);
  const Card equipped = AddCard(2, ManagerRarity::Common, A::PlusArmor, A::NONE, A::NONE, true);
  // The search covers the owned and the equipped cards, and an Id that neither list holds gives
  // null.
  EXPECT_EQ(controller->FindManagerById(owned->Id), owned);
  EXPECT_EQ(controller->FindManagerById(equipped->Id), equipped);
  EXPECT_EQ(controller->FindManagerById(999), nullptr);
}

}  // namespace
}  // namespace ManagerTest
