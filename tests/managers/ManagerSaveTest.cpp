// The collection in the save: its stored form, and a damaged collection that loads,
// shows and saves again without losing a valid card.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/json/JsonSerializationFunctions.h"
#include "managers/ManagerFixture.h"
#include "managers/scripts/ManagerTextController.h"
#include "platform/render/RichText.h"
#include "support/LogCapture.h"

namespace ManagerTest {
namespace {

using Core::JsonSerializationFunctions;
using Core::SaveFileModel;
using Managers::ManagerTextController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using A = AbilityType;

class ManagerSaveTest : public ManagerFixture {
 protected:
  // Loads `managerJson` as the save's collection and starts a controller over it.
  void LoadAndStart(const std::string& managerJson) {
    SaveGameController::savedGame =
        std::make_shared<SaveFileModel>(JsonSerializationFunctions::Deserialize<SaveFileModel>(
            R"({"Manager": )" + managerJson + "}"));
    Platform::GameObject::Destroy(controller->gameObject());
    Frame();
    StartController(TestData());
  }
  static std::string Ids(const CardList& list) {
    std::string ids;
    for (const Card& card : list) {
      if (!ids.empty()) ids += ' ';
      ids += std::to_string(card->Id);
    }
    return ids;
  }
};

TEST_F(ManagerSaveTest, CardsAreStoredByFieldNameWithTheirEnumerationsAsNumbers) {
  AddCard(3, ManagerRarity::Legendary, A::PlusMaxHeat, A::IncreaseDodgeTime, A::IncreaseSpeedtime,
          true);
  cards().AssignedCards[0]->isMale = true;
  cards().AssignedCards[0]->ImageId = 4;
  const std::string text = JsonSerializationFunctions::Serialize(cards());
  EXPECT_THAT(text, HasSubstr(R"("Id":1,"ManagerName":"Test","isMale":true,"ImageId":4,)"
                              R"("StarLevel":3,"Rarity":2,"AbilityOne":18,"AbilityTwo":9,)"
                              R"("AbilityThree":10})"));
  EXPECT_THAT(text, HasSubstr(R"("CurrentCardSlots":1,"CurrentManagerIdCounter":2})"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("TotalCards")));
}

// Empty entries, an unknown rarity and ability, stars outside 1..5, three equipped cards
// in one slot, a duplicate Id and a counter behind the Ids: every card is kept, the
// collection is mended, the odd card shows without its unknown parts, and the mended
// collection saves and loads again as it is.
TEST_F(ManagerSaveTest, ADamagedCollectionLoadsShowsAndSavesAgainWithEveryValidCard) {
  TestSupport::LogCapture logs;
  LoadAndStart(R"({
    "UnassignedCards": {"$values": [
      null,
      {"Id": 3, "ManagerName": "<color=red>Eve</color>", "isMale": false, "ImageId": 99,
       "StarLevel": 9, "Rarity": 7, "AbilityOne": 42, "AbilityTwo": 0, "AbilityThree": 0},
      {"Id": 3, "ManagerName": "Bo", "isMale": true, "ImageId": 2, "StarLevel": 0,
       "Rarity": 0, "AbilityOne": 11, "AbilityTwo": 0, "AbilityThree": 0}]},
    "AssignedCards": {"$values": [
      {"Id": 1, "ManagerName": "Ann", "isMale": false, "ImageId": 1, "StarLevel": 2,
       "Rarity": 0, "AbilityOne": 1, "AbilityTwo": 0, "AbilityThree": 0},
      null,
      {"Id": 2, "ManagerName": "Cy", "isMale": true, "ImageId": 3, "StarLevel": 4,
       "Rarity": 1, "AbilityOne": 1, "AbilityTwo": 12, "AbilityThree": 0},
      {"Id": 5, "ManagerName": "Di", "isMale": false, "ImageId": 5, "StarLevel": 1,
       "Rarity": 0, "AbilityOne": 14, "AbilityTwo": 0, "AbilityThree": 0}]},
    "CurrentCardSlots": 1,
    "CurrentManagerIdCounter": 2
  })");

  EXPECT_EQ(Ids(cards().AssignedCards), "1");
  EXPECT_EQ(Ids(cards().UnassignedCards), "3 6 2 5");  // the second 3 renumbered
  EXPECT_EQ(cards().CurrentManagerIdCounter, 7);
  const Card eve = cards().UnassignedCards[0];
  const Card bo = cards().UnassignedCards[1];
  EXPECT_EQ(eve->StarLevel, 5);
  EXPECT_EQ(bo->StarLevel, 1);
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.2f);  // only the card in the slot
  EXPECT_TRUE(logs.AnyContains("duplicate Ids replaced"));

  // Shown: no rarity or ability text for numbers the game does not know, no portrait
  // for a missing key, and the name's tags as plain text.
  EXPECT_EQ(ManagerTextController::GetManagerRarityNameText(eve->Rarity), "");
  EXPECT_EQ(ManagerTextController::GetAbilityText(eve->AbilityOne, 1.0f), "");
  EXPECT_EQ(controller->GetManagerImage(eve->isMale, eve->ImageId), nullptr);
  EXPECT_EQ(Platform::PlainTextOf(ManagerTextController::GetManagerNameText(*eve)),
            "<color=red>Eve</color>");
  // Equipping it adds nothing for its unknown ability.
  ASSERT_TRUE(controller->ManagerSelected_Event(cards().AssignedCards[0]));
  ASSERT_TRUE(controller->ManagerSelected_Event(eve));
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.0f);

  const std::string saved = JsonSerializationFunctions::Serialize(*SaveGameController::savedGame);
  const auto reloaded = JsonSerializationFunctions::Deserialize<SaveFileModel>(saved);
  EXPECT_EQ(Ids(reloaded.Manager->AssignedCards), "3");
  EXPECT_EQ(Ids(reloaded.Manager->UnassignedCards), "6 2 5 1");
  EXPECT_EQ(static_cast<int>(reloaded.Manager->AssignedCards[0]->Rarity), 7);
  EXPECT_EQ(static_cast<int>(reloaded.Manager->AssignedCards[0]->AbilityOne), 42);
  EXPECT_TRUE(ManagerController::RepairCollection(*reloaded.Manager).empty());
}

TEST_F(ManagerSaveTest, ASaveWithoutACollectionOrWithIdsAtTheLimitStartsSound) {
  LoadAndStart("null");
  EXPECT_EQ(cards().CurrentCardSlots, 1);
  EXPECT_EQ(cards().CurrentManagerIdCounter, 1);
  EXPECT_EQ(SaveGameController::savedGame->Manager, controller->managerCards);

  LoadAndStart(R"({"UnassignedCards": {"$values": [
      {"Id": 2147483647, "StarLevel": 1, "AbilityOne": 1},
      {"Id": 7, "StarLevel": 1, "AbilityOne": 1}]},
    "CurrentCardSlots": -4, "CurrentManagerIdCounter": 2147483647})");
  EXPECT_EQ(Ids(cards().UnassignedCards), "1 2");
  EXPECT_EQ(cards().CurrentManagerIdCounter, 3);
  EXPECT_EQ(cards().CurrentCardSlots, 1);
  EXPECT_EQ(controller->GetManagerSlotCost(), 200.0);
}

}  // namespace
}  // namespace ManagerTest
