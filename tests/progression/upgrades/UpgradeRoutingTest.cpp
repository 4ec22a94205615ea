/*
 * Checks that an upgrade type given as a plain enumeration value reaches the right line's name,
 * effect, prices, purchase and icon. Two bare labels stand in for a button, so the routing calls
 * write their texts without any prefab. Levels and wallets are set directly in the round and save
 * state, which the purchases then change. The icon cases use a registry reached through a shared
 * instance pointer, so the order in which registries are created matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/CalculatorTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeDataController.h"
#include "round/MoneyController.h"

namespace OvreluxTest {
namespace {

using Calculators::UpgradeType;
using Progression::ImageController;
using Progression::UpgradeDataController;
using Round::MoneyController;
using Round::RoundUpgradeType;

class UpgradeRoutingTest : public CalculatorTest {
 protected:
  // The labels need a UI root to hang under, and the base set-up has to come before it.
  void SetUp() override {
    CalculatorTest::SetUp();
    Platform::GameObject* root = Platform::Widgets::MakeRoot("Screen")->gameObject();
    cost = Platform::Widgets::MakeLabel(root, "Cost", "");
    effect = Platform::Widgets::MakeLabel(root, "Effect", "");
  }
  Platform::Label* cost = nullptr;
  Platform::Label* effect = nullptr;
};

// Each value reaches its own line: its name, its effect in the line's format, its
// cash and credit prices (fresh save).
TEST_F(UpgradeRoutingTest, EachValueRoutesToItsLineWithTheLinesEffectFormat) {
  // There is no type column: a row's position is its enumeration value. A new line needs its row
  // at the matching place and a higher loop bound below. One effect column serves both currencies,
  // because with no levels bought the two calls show the same effect.
  struct Row {
    const char* name;
    const char* effect;
    const char* cashCost;
    const char* creditCost;
  };
  // Sprite 2 marks cash and sprite 5 credits. The space after a credit price is part of the
  // expected text.
  const Row rows[] = {
      {"Personnel", "1", "<sprite=2> 12", "<sprite=5> 13 "},
      {"Speed", "3", "<sprite=2> 8", "<sprite=5> 6 "},
      {"Cooling", "1", "<sprite=2> 4", "<sprite=5> 3 "},
      {"Health", "10", "<sprite=2> 8", "<sprite=5> 2 "},
      {"Regen", "0/sec", "<sprite=2> 5", "<sprite=5> 6 "},
      {"Armor", "0", "<sprite=2> 5", "<sprite=5> 4 "},
      {"Dodge Chance", "1%", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Dodge Cooldown", "10", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Dodge Time", "1", "<sprite=2> 6", "<sprite=5> 9 "},
      {"Speed Chance", "1%", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Speed Cooldown", "10", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Speed Time", "1", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Critical Cooling", "1%", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Critical Amount", "x1", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Rad Reduction", "0", "<sprite=2> 3", "<sprite=5> 6 "},
      {"Heat Reduction", "0", "<sprite=2> 3", "<sprite=5> 6 "},
      {"Max Heat", "50", "<sprite=2> 11", "<sprite=5> 6 "},
      {"Money Growth", "x2.75", "<sprite=2> 6", "<sprite=5> 6 "},
      {"Credit Growth", "x1.88", "<sprite=2> 6", "<sprite=5> 6 "},
  };
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    const auto type = static_cast<UpgradeType>(i);
    EXPECT_EQ(UpgradeDataController::GetNameImage(type), rows[i].name);
    UpgradeDataController::SetupCostAndEffect(type, cost, effect);
    EXPECT_EQ(effect->text(), rows[i].effect);
    EXPECT_EQ(cost->text(), rows[i].cashCost);
    // Cleared so that the credit call has to write the effect itself; the cash call has just left
    // the same text there. The cost needs no clearing, since its two texts always differ in the
    // sprite tag.
    effect->SetText("");
    UpgradeDataController::SetupCreditCostAndEffect(type, cost, effect);
    EXPECT_EQ(effect->text(), rows[i].effect);
    EXPECT_EQ(cost->text(), rows[i].creditCost);
  }
  // The per-second, percent and multiple formats follow the value.
  RoundLevels().HealthRegenLevel = 50;
  // Fifty levels at .01 each give .5, shown without a leading zero. The 0/sec in the table could
  // not tell a computed value from a fixed text.
  UpgradeDataController::SetupCostAndEffect(UpgradeType::HealthRegen, cost, effect);
  EXPECT_EQ(effect->text(), ".5/sec");
}

// Outside the enumeration nothing is named, bought or written, and the line counts as
// finished; the wallets are untouched.
TEST_F(UpgradeRoutingTest, ValuesOutsideTheEnumerationAreNeutral) {
  // Both wallets are full, so the refusals below can't come from a lack of money.
  MoneyController::CurrentMoney = 1e12;
  SaveGameController::GetSaveFile()->Credits = 1e12;
  // One below the first value, one past the last, and one far outside.
  for (int value : {-1, 19, 1000}) {
    SCOPED_TRACE(value);
    const auto type = static_cast<UpgradeType>(value);
    // Marker texts show that the labels are left alone; empty ones could not tell untouched from
    // cleared.
    cost->SetText("cost");
    effect->SetText("effect");
    EXPECT_TRUE(UpgradeDataController::GetNameImage(type).empty());
    // Counting as finished keeps such a value from looking like a line that still has levels to
    // sell.
    EXPECT_TRUE(UpgradeDataController::IsMaxLevel(type));
    EXPECT_FALSE(UpgradeDataController::CanBuyNextLevel(type));
    EXPECT_FALSE(UpgradeDataController::CanBuyCreditNextLevel(type));
    EXPECT_FALSE(UpgradeDataController::BuyNextLevel(type));
    EXPECT_FALSE(UpgradeDataController::BuyCreditNextLevel(type));
    UpgradeDataController::SetupCostAndEffect(type, cost, effect);
    UpgradeDataController::SetupCreditCostAndEffect(type, cost, effect);
    EXPECT_EQ(cost->text(), "cost");
    EXPECT_EQ(effect->text(), "effect");
  }
  // Checked once after the loop, so a charge made for any of the three values would show.
  EXPECT_EQ(MoneyController::Money(), 1e12);
  EXPECT_EQ(SaveGameController::GetSaveFile()->Credits, 1e12);
}

// Affordability is price <= wallet; buying takes the price and raises the level.
TEST_F(UpgradeRoutingTest, BuyingSpendsTheLinesPriceInItsCurrency) {
  // Just under the price, to catch rounding in the comparison; exactly 8 must then be enough.
  MoneyController::CurrentMoney = 7.99;
  EXPECT_FALSE(UpgradeDataController::CanBuyNextLevel(UpgradeType::Health));  // costs 8
  // Called although the query said no: the purchase has to check the price on its own.
  EXPECT_FALSE(UpgradeDataController::BuyNextLevel(UpgradeType::Health));
  MoneyController::CurrentMoney = 8;
  EXPECT_TRUE(UpgradeDataController::CanBuyNextLevel(UpgradeType::Health));
  EXPECT_TRUE(UpgradeDataController::BuyNextLevel(UpgradeType::Health));
  EXPECT_EQ(MoneyController::Money(), 0);
  // One level and not two, so the refused attempt raised nothing.
  EXPECT_EQ(RoundLevels().HealthLevel, 1);

  // The cash level just bought does not move the credit price, which is still the 2 of a fresh
  // save.
  SaveGameController::GetSaveFile()->Credits = 2;
  // Created after the cash purchase, so that only events from the credit steps are recorded.
  EventRecorder recorder;
  EXPECT_TRUE(UpgradeDataController::CanBuyCreditNextLevel(UpgradeType::Health));
  EXPECT_TRUE(UpgradeDataController::BuyCreditNextLevel(UpgradeType::Health));
  EXPECT_EQ(SaveGameController::GetSaveFile()->Credits, 0);
  EXPECT_EQ(CreditLevels().HealthLevel, 1);
  // The whole list is compared: asking about affordability fires nothing, and one purchase fires
  // the event exactly once.
  EXPECT_EQ(recorder.names, std::vector<std::string>{"CreditsChanged"});
}

// Covers set icons first, then emptied and out-of-range ones, and last a second registry.
TEST_F(UpgradeRoutingTest, IconsFallBackWhenUnsetOrOutOfRange) {
  ImageController* icons = ImageController::Create();
  ASSERT_EQ(ImageController::Instance, icons);
  const Platform::Sprite& fallBack = Platform::Sprites::Get("FallBack");
  EXPECT_EQ(icons->FallBack, fallBack);
  EXPECT_EQ(icons->GetUpgradeIcon(UpgradeType::Health), Platform::Sprites::Get("upgrade/Health"));
  // Bonus kinds and sprite names do not match word for word, so each of the four pairs is spelled
  // out.
  EXPECT_EQ(icons->GetInRoundBonusIcon(RoundUpgradeType::RegenUpgrade),
            Platform::Sprites::Get("powerup/ExtraRegenBonus"));
  EXPECT_EQ(icons->GetInRoundBonusIcon(RoundUpgradeType::CoolingUpgrade),
            Platform::Sprites::Get("powerup/ExtraCoolingBonus"));
  EXPECT_EQ(icons->GetInRoundBonusIcon(RoundUpgradeType::HeatUpgrade),
            Platform::Sprites::Get("powerup/DecreaseReactorHeatBonus"));
  EXPECT_EQ(icons->GetInRoundBonusIcon(RoundUpgradeType::Revive),
            Platform::Sprites::Get("powerup/ReviveBonus"));

  // An empty sprite stands for an icon that was never assigned. The fields are read at each call,
  // so the change shows at once.
  icons->Health = Platform::Sprite{};
  icons->ReviveBonus = Platform::Sprite{};
  EXPECT_EQ(icons->GetUpgradeIcon(UpgradeType::Health), fallBack);
  EXPECT_EQ(icons->GetInRoundBonusIcon(RoundUpgradeType::Revive), fallBack);
  EXPECT_EQ(icons->GetUpgradeIcon(static_cast<UpgradeType>(19)), fallBack);
  EXPECT_EQ(icons->GetUpgradeIcon(static_cast<UpgradeType>(-1)), fallBack);
  // The value after the four bonus kinds, handled like an unknown upgrade type.
  EXPECT_EQ(icons->GetInRoundBonusIcon(static_cast<RoundUpgradeType>(4)), fallBack);
  EXPECT_EQ(icons->GetIcon(Platform::Sprite{}), fallBack);

  // A second registry removes itself; the first serves on.
  ImageController* second = ImageController::Create();
  // Destruction is deferred until this flush. Only after it can the check show that the second
  // registry's removal left the instance pointer on the first.
  Platform::Engine::FlushDestroyed();
  EXPECT_EQ(ImageController::Instance, icons);
  (void)second;
}

}  // namespace
}  // namespace OvreluxTest
