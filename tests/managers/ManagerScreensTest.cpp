#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "game/MainSceneFixture.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "managers/scripts/ManagerEvents.h"
#include "managers/scripts/ManagerTextController.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "managers/ui/ManagerDetailsPanel.h"
#include "managers/ui/ManagerScreens.h"
#include "managers/ui/MergeManagerPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UIEventSystem.h"
#include "player_services/daily_reward/DailyRewardController.h"

namespace GameTests {
namespace {

using Core::AbilityType;
using Core::EventsController;
using Core::ManagerRarity;
using Managers::GameWideManagerEffects;
using Managers::ManagerCardPrefab;
using Managers::ManagerController;
using Managers::ManagerDetailsPanel;
using Managers::ManagerEvents;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Card = ManagerController::Card;
using DailyReward = PlayerServices::DailyRewardController;

constexpr const char* kEquipped = "MainMenu/Pages/Managers/List/Content/Equipped";
constexpr const char* kOwned = "MainMenu/Pages/Managers/List/Content/Owned";
constexpr const char* kDraw = "safeArea/GetNewManager";
constexpr const char* kReveal = "safeArea/NewManagerReveal";
constexpr const char* kMerge = "safeArea/MergeManager";
constexpr const char* kMergeList = "safeArea/MergeManager/Panel/List/Content";
constexpr const char* kSell = "safeArea/ManagerSell";
constexpr const char* kSellList = "safeArea/ManagerSell/Panel/List/Content";
constexpr const char* kConfirm = "safeArea/ManagerSellConfirm";

std::string Name(const Card& card) { return "Manager" + std::to_string(card->Id); }

std::string In(const char* parent, const Card& card) {
  return std::string(parent) + "/" + Name(card);
}

std::vector<std::string> Names(const std::vector<Card>& cards) {
  std::vector<std::string> names;
  for (const Card& card : cards) names.push_back(Name(card));
  return names;
}

// The managers page and its pop-ups in the running main scene, over cards put into
// the save before the scene loads. Card widgets are found as "Manager<Id>".
class ManagerScreensTest : public MainSceneTest {
 protected:
  static Core::ManagerCardsModel& Cards() { return *SaveGameController::savedGame->Manager; }

  // Common cards have armor levels, Rare ones health levels too, Legendary ones
  // cooling levels as well (content/managers.json: 2, 1 and 1 a star).
  static Card AddCard(int stars, ManagerRarity rarity = ManagerRarity::Common,
                      bool equipped = false, std::string name = "Test") {
    auto card = std::make_shared<ManagerController::ManagerModel>();
    card->Id = Cards().CurrentManagerIdCounter++;
    card->ManagerName = std::move(name);
    card->ImageId = 1;
    card->StarLevel = stars;
    card->Rarity = rarity;
    card->AbilityOne = AbilityType::PlusArmor;
    if (rarity != ManagerRarity::Common) card->AbilityTwo = AbilityType::PlusHealth;
    if (rarity == ManagerRarity::Legendary) card->AbilityThree = AbilityType::PlusCooling;
    (equipped ? Cards().AssignedCards : Cards().UnassignedCards).push_back(card);
    return card;
  }

  // Loads the scene, opens the managers page and lets its rebuilds finish.
  static void OpenTab() {
    LoadMainScene();
    ASSERT_TRUE(Tap("MainMenu/Footer/Managers"));
    Settle();
  }
  // Enough frames for the rebuilds (one card a frame) to finish.
  static void Settle() { Frames(Cards().TotalCards() + 3); }

  static ManagerDetailsPanel* Tab() { return Get<ManagerDetailsPanel>("MainMenu/Pages/Managers"); }

  // The active children of a widget, by name.
  static std::vector<std::string> Children(const std::string& path) {
    std::vector<std::string> names;
    Platform::GameObject* parent = Platform::UI::Find(path);
    if (parent == nullptr) return {"<nothing at " + path + ">"};
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->activeSelf()) names.push_back(parent->child(i)->name);
    }
    return names;
  }

  // Scrolls the list that holds the widget until its top is in view, then taps it.
  static bool TapCard(const std::string& path) {
    Platform::GameObject* target = Platform::UI::Find(path);
    if (target == nullptr) return false;
    if (auto* list = target->GetComponentInParent<Platform::ScrollList>()) {
      Platform::UIEventSystem::LayoutAll();
      const auto* view = list->GetComponent<Platform::RectTransform>();
      const float item = target->GetComponent<Platform::RectTransform>()->ScreenRect().y;
      list->SetScrollOffset(list->scrollOffset() +
                            (item - view->ScreenRect().y) / view->ScreenScale().y);
    }
    return Tap(path);
  }

  static ManagerCardPrefab* Widget(const std::string& path) { return Get<ManagerCardPrefab>(path); }
  static bool Highlighted(const std::string& path) {
    ManagerCardPrefab* widget = Widget(path);
    return widget != nullptr && widget->IsHighlighted();
  }
  static bool Shown(const char* path) { return Active(path); }
};

TEST_F(ManagerScreensTest, TheEquippedAreaShowsItsCardsThenAPlaceholderForAFreeSlotThenTheSlot) {
  Cards().CurrentCardSlots = 2;
  const Card first = AddCard(1, ManagerRarity::Common, true);
  std::vector<Card> owned;
  for (int i = 0; i < 6; ++i) owned.push_back(AddCard(1 + i % 5));
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Footer/Managers"));
  // One card widget a frame: the owned area is still filling.
  EXPECT_LT(Children(kOwned).size(), owned.size());
  Settle();
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(first), "EmptySlot", "UnlockSlot"));
  EXPECT_THAT(Children(kOwned), ElementsAreArray(Names(owned)));

  // Every slot taken: no placeholder. The page is rebuilt when it is shown again.
  const Card second = AddCard(2, ManagerRarity::Common, true);
  ASSERT_TRUE(Tap("MainMenu/Footer/Landing"));
  ASSERT_TRUE(Tap("MainMenu/Footer/Managers"));
  Settle();
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(first), Name(second), "UnlockSlot"));
  EXPECT_EQ(Children(kOwned).size(), owned.size());
}

TEST_F(ManagerScreensTest, TappingCardsEquipsAndUnequipsThemWithTheirWidgets) {
  Cards().CurrentCardSlots = 2;
  const Card a = AddCard(3), b = AddCard(1), c = AddCard(2);
  OpenTab();
  ASSERT_TRUE(TapCard(In(kOwned, a)));
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(a), "EmptySlot", "UnlockSlot"));
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(b), Name(c)));
  EXPECT_EQ(GameWideManagerEffects::PlusArmor, 6.0f);

  ASSERT_TRUE(TapCard(In(kOwned, b)));
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(a), Name(b), "UnlockSlot"));
  // Every slot taken: a tap on an owned card does nothing.
  ASSERT_TRUE(TapCard(In(kOwned, c)));
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(c)));
  EXPECT_THAT(Cards().AssignedCards, ElementsAre(a, b));

  // Unequipping frees a slot; its placeholder comes with the next rebuild of the area.
  ASSERT_TRUE(TapCard(In(kEquipped, a)));
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(b), "UnlockSlot"));
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(c), Name(a)));
  Frames(3);
  EXPECT_EQ(GameWideManagerEffects::PlusArmor, 2.0f);
}

TEST_F(ManagerScreensTest, EachDrawTakesItsPriceAddsOneWidgetAndShowsTheCardWithItsGlow) {
  SaveGameController::savedGame->Gems = 725;
  OpenTab();
  struct Tier {
    const char* button;
    const char* price;
    double gemsAfter;
  };
  const Tier tiers[] = {{"TierOne", "<sprite=0> 25", 700},
                        {"TierTwo", "<sprite=0> 200", 500},
                        {"TierThree", "<sprite=0> 400", 100}};
  for (const Tier& tier : tiers) {
    SCOPED_TRACE(tier.button);
    ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Hire"));
    const std::string button = std::string(kDraw) + "/Panel/" + tier.button;
    EXPECT_EQ(RichText(button + "/Price/Cost"), tier.price);
    const std::size_t before = Children(kOwned).size();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(SaveGameController::GetGems(), tier.gemsAfter);
    EXPECT_FALSE(Shown(kDraw));
    ASSERT_TRUE(Shown(kReveal));
    const Card card = Cards().UnassignedCards.back();
    ASSERT_EQ(Children(kOwned).size(), before + 1);
    EXPECT_EQ(Children(kOwned).back(), Name(card));
    // The reveal glows with the card's rarity; the page's widgets never do.
    ManagerCardPrefab* shown = Widget(std::string(kReveal) + "/Panel/Manager");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->managerModel, card);
    EXPECT_EQ(shown->rareCardGlow->activeSelf(), card->Rarity == ManagerRarity::Rare);
    EXPECT_EQ(shown->legendaryCardGlow->activeSelf(), card->Rarity == ManagerRarity::Legendary);
    ManagerCardPrefab* inTab = Widget(In(kOwned, card));
    EXPECT_FALSE(inTab->rareCardGlow->activeSelf() || inTab->legendaryCardGlow->activeSelf());
    ASSERT_TRUE(Tap(std::string(kReveal) + "/Panel/Close"));
    EXPECT_FALSE(Shown(kReveal));
  }

  // Too few gems: the pop-up stays and nothing is drawn.
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Hire"));
  ASSERT_TRUE(Tap(std::string(kDraw) + "/Panel/TierTwo"));
  EXPECT_TRUE(Shown(kDraw));
  EXPECT_EQ(SaveGameController::GetGems(), 100);
  EXPECT_EQ(Cards().TotalCards(), 3);
  ASSERT_TRUE(Tap(std::string(kDraw) + "/Panel/Close"));
  EXPECT_FALSE(Shown(kDraw));
}

TEST_F(ManagerScreensTest, ABoughtSlotRebuildsTheEquippedAreaWithThePlaceholderAndTheNextPrice) {
  SaveGameController::savedGame->Gems = 500;
  const Card equipped = AddCard(1, ManagerRarity::Common, true);
  OpenTab();
  const std::string slot = std::string(kEquipped) + "/UnlockSlot";
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(equipped), "UnlockSlot"));
  EXPECT_EQ(RichText(slot + "/Cost"), "Unlock \n 200 <sprite=0>");
  ASSERT_TRUE(Tap(slot));
  Settle();
  EXPECT_EQ(Cards().CurrentCardSlots, 2);
  EXPECT_EQ(SaveGameController::GetGems(), 300);
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(equipped), "EmptySlot", "UnlockSlot"));
  EXPECT_EQ(RichText(slot + "/Cost"), "Unlock \n 300 <sprite=0>");
  // 300 gems buy the third slot, and then there are too few for the fourth.
  ASSERT_TRUE(Tap(slot));
  Settle();
  ASSERT_TRUE(Tap(slot));
  Settle();
  EXPECT_EQ(Cards().CurrentCardSlots, 3);
  EXPECT_EQ(SaveGameController::GetGems(), 0);
  EXPECT_THAT(Children(kEquipped), ElementsAre(Name(equipped), "EmptySlot", "UnlockSlot"));
  EXPECT_EQ(RichText(slot + "/Cost"), "Unlock \n 400 <sprite=0>");
}

// The widget every screen uses: what it shows for a card, and that a reused one
// starts clean and answers a tap once.
TEST_F(ManagerScreensTest, ACardWidgetShowsItsCardAndAReusedOneStartsClean) {
  LoadMainScene();
  Platform::GameObject* page = Platform::UI::Find("MainMenu/Pages/Landing");
  struct Case {
    int stars;
    ManagerRarity rarity;
    std::vector<std::string> skills;
  };
  const Case cases[] = {
      {3, ManagerRarity::Common, {"+6 Armor Level", "", ""}},
      {1, ManagerRarity::Rare, {"+2 Armor Level", "+1 Health Level", ""}},
      {5, ManagerRarity::Legendary, {"+10 Armor Level", "+5 Health Level", "+5 Cooling Level"}},
  };
  int taps = 0;
  auto counter = ManagerEvents::ManagerSelected.Subscribe([&](const Card&) { ++taps; });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stars);
    const Card card = AddCard(k.stars, k.rarity, false, "<b>Ada</b>");
    // The pool hands the same widget out again each time.
    auto* widget =
        Platform::ObjectPool::Spawn<ManagerCardPrefab>(Managers::ManagerCardTemplate(), page);
    widget->Setup(card);
    widget->Setup(card);  // a mode set twice wires the tap once
    EXPECT_EQ(widget->gameObject()->name, Name(card));
    EXPECT_EQ(widget->managerName->PlainText(), "<b>Ada</b>");
    EXPECT_EQ(widget->rarity->text(),
              Managers::ManagerTextController::GetManagerRarityNameText(k.rarity));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(widget->stars[i]->activeSelf(), i < k.stars) << i;
    EXPECT_EQ(widget->skillOne->text(), k.skills[0]);
    EXPECT_EQ(widget->skillTwo->text(), k.skills[1]);
    EXPECT_EQ(widget->skillThree->text(), k.skills[2]);
    EXPECT_TRUE(widget->managePortrait->enabled());
    EXPECT_FALSE(widget->IsHighlighted());
    widget->button->Press();
    EXPECT_EQ(taps, 1);
    taps = 0;

    Platform::ObjectPool::Despawn(widget->gameObject());
    EXPECT_EQ(widget->managerModel, nullptr);
    EXPECT_EQ(widget->managerName->text(), "");
    EXPECT_EQ(widget->skillOne->text(), "");
    EXPECT_FALSE(widget->stars[1]->activeSelf());
    EXPECT_FALSE(widget->managePortrait->enabled());
    EXPECT_EQ(widget->gameObject()->name, ManagerCardPrefab::kIdleName);
    widget->button->Press();  // nothing is wired any more
    EXPECT_EQ(taps, 0);
  }
}

TEST_F(ManagerScreensTest, MergePicksFollowTheTapsAndAMergeReplacesTheThreeByTheStrongerFirst) {
  const Card r1 = AddCard(4, ManagerRarity::Rare), r2 = AddCard(4, ManagerRarity::Rare);
  const Card five = AddCard(5, ManagerRarity::Rare);
  const Card other = AddCard(4, ManagerRarity::Common);
  const Card r3 = AddCard(4, ManagerRarity::Rare), r4 = AddCard(4, ManagerRarity::Rare);
  OpenTab();
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Merge"));
  // A card at the most stars (5 in the content) cannot be merged and is not listed.
  EXPECT_THAT(Children(kMergeList),
              ElementsAre(Name(r1), Name(r2), Name(other), Name(r3), Name(r4)));

  // The first pick narrows the list to its equals; its highlight follows two
  // end-of-frame waits later, on its new widget.
  ASSERT_TRUE(TapCard(In(kMergeList, r1)));
  EXPECT_THAT(Children(kMergeList), ElementsAre(Name(r1), Name(r2), Name(r3), Name(r4)));
  EXPECT_FALSE(Highlighted(In(kMergeList, r1)));
  Frames(1);
  EXPECT_TRUE(Highlighted(In(kMergeList, r1)));
  // Tapping the first pick again clears every pick and lists every mergeable card.
  ASSERT_TRUE(TapCard(In(kMergeList, r1)));
  Frames(2);
  EXPECT_EQ(Children(kMergeList).size(), 5u);
  EXPECT_FALSE(Highlighted(In(kMergeList, r1)));

  ASSERT_TRUE(TapCard(In(kMergeList, r1)));
  Frames(2);
  ASSERT_TRUE(TapCard(In(kMergeList, r2)));
  ASSERT_TRUE(TapCard(In(kMergeList, r3)));
  // Clearing the second pick, then the third, leaves both empty.
  ASSERT_TRUE(TapCard(In(kMergeList, r2)));
  ASSERT_TRUE(TapCard(In(kMergeList, r3)));
  auto* panel = Get<Managers::MergeManagerPrefab>(kMerge);
  EXPECT_EQ(panel->selectedManagerTwo, nullptr);
  EXPECT_EQ(panel->selectedManagerThree, nullptr);
  EXPECT_FALSE(Highlighted(In(kMergeList, r2)) || Highlighted(In(kMergeList, r3)));

  // Two picks: the merge button does nothing.
  ASSERT_TRUE(TapCard(In(kMergeList, r2)));
  ASSERT_TRUE(Tap(std::string(kMerge) + "/Panel/Merge"));
  EXPECT_TRUE(Shown(kMerge));
  EXPECT_EQ(Cards().TotalUnassignedCards(), 6);
  // A third pick, then a fourth tap, which does nothing.
  ASSERT_TRUE(TapCard(In(kMergeList, r4)));
  ASSERT_TRUE(TapCard(In(kMergeList, r3)));
  EXPECT_EQ(panel->selectedManagerThree, r4);
  EXPECT_FALSE(Highlighted(In(kMergeList, r3)));
  EXPECT_TRUE(Highlighted(In(kMergeList, r2)) && Highlighted(In(kMergeList, r4)));

  ASSERT_TRUE(Tap(std::string(kMerge) + "/Panel/Merge"));
  EXPECT_FALSE(Shown(kMerge));
  ASSERT_TRUE(Shown(kReveal));
  EXPECT_EQ(Widget(std::string(kReveal) + "/Panel/Manager")->managerModel, r1);
  EXPECT_EQ(r1->StarLevel, 5);
  Settle();
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(r1), Name(five), Name(other), Name(r3)));
}

TEST_F(ManagerScreensTest, TheSellPanelShowsWhatTheSelectionPaysAndSellsOnlyAfterConfirming) {
  SaveGameController::savedGame->Gems = 0;
  const Card three = AddCard(3), one = AddCard(1), two = AddCard(2);
  const Card equipped = AddCard(4, ManagerRarity::Common, true);
  OpenTab();
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Sell"));
  EXPECT_THAT(Children(kSellList), ElementsAre(Name(three), Name(one), Name(two)));
  const std::string value = std::string(kSell) + "/Panel/Value";
  const std::string sell = std::string(kSell) + "/Panel/Sell";
  // An empty selection sells nothing and asks nothing.
  ASSERT_TRUE(Tap(sell));
  EXPECT_FALSE(Shown(kConfirm));

  ASSERT_TRUE(TapCard(In(kSellList, three)));
  EXPECT_EQ(RichText(value), "<sprite=0> 24");
  EXPECT_TRUE(Highlighted(In(kSellList, three)));
  ASSERT_TRUE(TapCard(In(kSellList, three)));
  EXPECT_EQ(RichText(value), "");
  EXPECT_FALSE(Highlighted(In(kSellList, three)));

  ASSERT_TRUE(TapCard(In(kSellList, one)));
  ASSERT_TRUE(TapCard(In(kSellList, two)));
  ASSERT_TRUE(Tap(sell));
  ASSERT_TRUE(Shown(kConfirm));
  EXPECT_EQ(RichText(std::string(kConfirm) + "/Panel/Text"),
            "Are you sure you want to sell the selected managers? You'll get <sprite=0> 24. "
            "<color=yellow>This Can't be undone!</color>");
  // Cancel closes the confirmation only; the selection stays.
  ASSERT_TRUE(Tap(std::string(kConfirm) + "/Panel/Cancel"));
  EXPECT_FALSE(Shown(kConfirm));
  EXPECT_TRUE(Shown(kSell));
  EXPECT_TRUE(Highlighted(In(kSellList, one)) && Highlighted(In(kSellList, two)));
  EXPECT_EQ(SaveGameController::GetGems(), 0);

  std::vector<double> grants;
  auto gems = EventsController::GemsChanged.Subscribe(
      [&] { grants.push_back(SaveGameController::GetGems()); });
  ASSERT_TRUE(Tap(sell));
  ASSERT_TRUE(Tap(std::string(kConfirm) + "/Panel/Sell"));
  EXPECT_THAT(grants, ElementsAre(8, 24));
  EXPECT_FALSE(Shown(kConfirm));
  EXPECT_FALSE(Shown(kSell));
  Settle();
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(three)));
  EXPECT_THAT(Cards().AssignedCards, ElementsAre(equipped));
}

// The panels follow the collection: a sale while the merge panel lists and has picked
// a sold card, with both panels open at once.
TEST_F(ManagerScreensTest, ASaleUnderAnOpenMergePanelDropsTheSoldCardsFromItsListAndPicks) {
  const Card r1 = AddCard(2, ManagerRarity::Rare), r2 = AddCard(2, ManagerRarity::Rare);
  const Card r3 = AddCard(2, ManagerRarity::Rare), spare = AddCard(1);
  OpenTab();
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Merge"));
  Tab()->OpenMergeManagerPrefab();  // a second opening while it is shown adds none
  const auto popUps = Children("safeArea");
  EXPECT_EQ(std::count(popUps.begin(), popUps.end(), "MergeManager"), 1);
  ASSERT_TRUE(TapCard(In(kMergeList, r1)));
  Frames(2);
  ASSERT_TRUE(TapCard(In(kMergeList, r2)));

  // The merge panel is modal; the sell panel opens over it here.
  Tab()->OpenSellSellPrefab();
  ASSERT_TRUE(TapCard(In(kSellList, r2)));
  ASSERT_TRUE(TapCard(In(kSellList, spare)));
  ASSERT_TRUE(Tap(std::string(kSell) + "/Panel/Sell"));
  ASSERT_TRUE(Tap(std::string(kConfirm) + "/Panel/Sell"));
  EXPECT_FALSE(Shown(kSell));
  ASSERT_TRUE(Shown(kMerge));
  EXPECT_THAT(Children(kMergeList), ElementsAre(Name(r1), Name(r3)));
  auto* panel = Get<Managers::MergeManagerPrefab>(kMerge);
  EXPECT_EQ(panel->selectedManagerOne, r1);
  EXPECT_EQ(panel->selectedManagerTwo, nullptr);
  EXPECT_TRUE(Highlighted(In(kMergeList, r1)));
  EXPECT_FALSE(Highlighted(In(kMergeList, r3)));

  // Two cards are left: nothing merges, and nothing is lost or doubled.
  ASSERT_TRUE(TapCard(In(kMergeList, r3)));
  ASSERT_TRUE(Tap(std::string(kMerge) + "/Panel/Merge"));
  EXPECT_TRUE(Shown(kMerge));
  EXPECT_THAT(Cards().UnassignedCards, ElementsAre(r1, r3));
  EXPECT_EQ(r1->StarLevel, 2);
  Settle();
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(r1), Name(r3)));
}

// A merge while the sell panel lists and has selected a card the merge takes away.
TEST_F(ManagerScreensTest, AMergeUnderAnOpenSellPanelLeavesItsSelectionWithTheCardsStillOwned) {
  SaveGameController::savedGame->Gems = 0;
  const Card r1 = AddCard(2, ManagerRarity::Rare), r2 = AddCard(2, ManagerRarity::Rare);
  const Card r3 = AddCard(2, ManagerRarity::Rare), spare = AddCard(1);
  OpenTab();
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Sell"));
  ASSERT_TRUE(TapCard(In(kSellList, r2)));
  ASSERT_TRUE(TapCard(In(kSellList, spare)));
  EXPECT_EQ(RichText(std::string(kSell) + "/Panel/Value"), "<sprite=0> 24");

  Tab()->OpenMergeManagerPrefab();
  for (const Card& card : {r1, r2, r3}) {
    ASSERT_TRUE(TapCard(In(kMergeList, card)));
    Frames(2);
  }
  ASSERT_TRUE(Tap(std::string(kMerge) + "/Panel/Merge"));
  EXPECT_FALSE(Shown(kMerge));
  ASSERT_TRUE(Tap(std::string(kReveal) + "/Panel/Close"));

  ASSERT_TRUE(Shown(kSell));
  EXPECT_THAT(Children(kSellList), ElementsAre(Name(r1), Name(spare)));
  EXPECT_EQ(RichText(std::string(kSell) + "/Panel/Value"), "<sprite=0> 8");
  EXPECT_TRUE(Highlighted(In(kSellList, spare)));
  EXPECT_FALSE(Highlighted(In(kSellList, r1)));
  ASSERT_TRUE(Tap(std::string(kSell) + "/Panel/Sell"));
  ASSERT_TRUE(Tap(std::string(kConfirm) + "/Panel/Sell"));
  EXPECT_EQ(SaveGameController::GetGems(), 8);
  EXPECT_THAT(Cards().UnassignedCards, ElementsAre(r1));
  Settle();
  EXPECT_THAT(Children(kOwned), ElementsAre(Name(r1)));
}

// A card from the daily calendar while the sell panel (and a merge panel over it) is
// open: both stay open with their selection, and both list the new card.
TEST_F(ManagerScreensTest, ACalendarCardKeepsTheOpenSellAndMergePanelsAndTheirSelection) {
  const Card r1 = AddCard(2, ManagerRarity::Rare), r2 = AddCard(2, ManagerRarity::Rare);
  const Card spare = AddCard(1);
  OpenTab();
  ASSERT_TRUE(Tap("MainMenu/Pages/Managers/Buttons/Sell"));
  ASSERT_TRUE(TapCard(In(kSellList, spare)));
  const std::string value = RichText(std::string(kSell) + "/Panel/Value");
  EXPECT_NE(value, "");
  Tab()->OpenMergeManagerPrefab();
  ASSERT_TRUE(TapCard(In(kMergeList, r1)));
  Frames(2);
  ASSERT_TRUE(TapCard(In(kMergeList, r2)));

  ASSERT_NE(DailyReward::Instance, nullptr);
  DailyReward::Instance->RedeemDailyReward(DailyReward::GetDay(10));  // a 3-star card
  ASSERT_EQ(Cards().UnassignedCards.size(), 4u);
  const Card drawn = Cards().UnassignedCards.back();
  EXPECT_EQ(drawn->StarLevel, 3);
  ASSERT_TRUE(Tap(std::string(kReveal) + "/Panel/Close"));
  Frames(3);

  ASSERT_TRUE(Shown(kMerge));
  EXPECT_THAT(Children(kMergeList), ElementsAre(Name(r1), Name(r2))) << "filtered by the pick";
  EXPECT_TRUE(Highlighted(In(kMergeList, r1)));
  EXPECT_TRUE(Highlighted(In(kMergeList, r2)));
  ASSERT_TRUE(Tap(std::string(kMerge) + "/Panel/Close"));

  ASSERT_TRUE(Shown(kSell));
  EXPECT_THAT(Children(kSellList), ElementsAre(Name(r1), Name(r2), Name(spare), Name(drawn)));
  EXPECT_TRUE(Highlighted(In(kSellList, spare)));
  EXPECT_FALSE(Highlighted(In(kSellList, drawn)));
  EXPECT_EQ(RichText(std::string(kSell) + "/Panel/Value"), value);
  ASSERT_TRUE(Tap(std::string(kSell) + "/Panel/Sell"));
  ASSERT_TRUE(Tap(std::string(kConfirm) + "/Panel/Sell"));
  EXPECT_THAT(Cards().UnassignedCards, ElementsAre(r1, r2, drawn));
}

// Draws, equips and unequips while both areas are still being rebuilt, and a card
// that arrives without a purchase: every card ends with one widget in its area, and
// the equipped area with one slot widget.
TEST_F(ManagerScreensTest, CardEventsDuringTheRebuildsLeaveEachCardExactlyOneWidget) {
  SaveGameController::savedGame->Gems = 100;
  Cards().CurrentCardSlots = 3;
  const Card equipped = AddCard(1, ManagerRarity::Common, true);
  const Card other = AddCard(1, ManagerRarity::Common, true);
  std::vector<Card> owned;
  for (int i = 0; i < 8; ++i) owned.push_back(AddCard(1 + i % 4));
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Footer/Managers"));
  ASSERT_TRUE(Tab()->IsRebuildingOwned());
  ManagerController* controller = ManagerController::Instance;
  controller->ManagerSelected_Event(owned[6]);  // a tap: equip
  ASSERT_TRUE(Tab()->IsRebuildingEquipped() || Tab()->IsRebuildingOwned());
  controller->ManagerSelected_Event(equipped);  // unequip
  controller->LowManagerPurchase();
  controller->DailyRewardManager(2);
  Settle();

  auto expect = [](const char* area, const std::vector<Card>& cards) {
    std::vector<std::string> names = Names(cards);
    if (std::string(area) == kEquipped) {
      if (static_cast<int>(cards.size()) < Cards().CurrentCardSlots) names.push_back("EmptySlot");
      names.push_back("UnlockSlot");
    }
    EXPECT_THAT(Children(area), ElementsAreArray(names)) << area;
  };
  expect(kEquipped, Cards().AssignedCards);
  expect(kOwned, Cards().UnassignedCards);
  EXPECT_THAT(Cards().AssignedCards, ElementsAre(other, owned[6]));
  EXPECT_EQ(Cards().TotalUnassignedCards(), 7 + 1 + 2);
  std::set<int> ids;
  for (const auto* list : {&Cards().AssignedCards, &Cards().UnassignedCards}) {
    for (const Card& card : *list) EXPECT_TRUE(ids.insert(card->Id).second) << card->Id;
  }
}

// Forty owned cards with the longest names of the lists and a name from an edited
// save: every text of every card stays inside its own box (the name is cut at its box).
TEST_F(ManagerScreensTest, FortyCardsWithLongNamesKeepEveryTextInsideItsBox) {
  const char* names[] = {"Christopher", "Anastasia", "Kresimira",
                         ("Maximiliana-Konstantina "
                          "von Hohenzollern-Sigmaringen")};
  for (int i = 0; i < 40; ++i) {
    AddCard(1 + i % 5, static_cast<ManagerRarity>(i % 3), false, names[i % 4]);
  }
  // At the smallest window the game allows (texts are not set below their floor).
  Platform::Input::SetWindowSize(Platform::Window::kMinimumWidth, Platform::Window::kMinimumHeight);
  OpenTab();
  ASSERT_EQ(Children(kOwned).size(), 40u);
  Platform::UIEventSystem::LayoutAll();
  int checked = 0;
  for (auto* label : Platform::UI::Find(kOwned)->GetComponentsInChildren<Platform::Label>(false)) {
    auto* rt = label->rectTransform();
    const Platform::RectF box = rt->ScreenRect();
    const Platform::RectF text = label->LayoutFor(box, rt->ScreenScale().y).Bounds();
    const bool name = label->gameObject()->name == "Name";
    if (name && label->text().size() > 20) {
      // Too long for any size: cut off at its box.
      EXPECT_NE(label->gameObject()->parent()->GetComponent<Platform::RectMask>(), nullptr);
      continue;
    }
    const std::string what = label->gameObject()->name + ": " + label->text();
    EXPECT_GE(text.x, -1) << what;
    EXPECT_LE(text.x + text.w, box.w + 1) << what;
    EXPECT_LE(text.y + text.h, box.h + 1) << what;
    ++checked;
  }
  EXPECT_GT(checked, 40 * 4);
}

}  // namespace
}  // namespace GameTests
