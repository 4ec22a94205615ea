/*
 * Compares the display texts built by GameTextController, and the placeholder replacement in
 * CompositeFormat, with exact expected strings. Getters that take arguments run from a table with
 * the number memos emptied before each row; getters that read the save or the round controllers
 * run on a fixture, once on fresh state and once after a change. Further cases hold earlier
 * results across later calls and feed one getter's result into another, which would expose a
 * shared text buffer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "../calculators/CalculatorTestSupport.h"
#include "core/save/SaveGameController.h"
#include "core/text/CompositeFormat.h"
#include "core/text/GameTextController.h"
#include "core/text/NumberCache.h"
#include "core/text/ScientificNotationNumberCache.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"

namespace {

using Core::CompositeFormat;
using Core::GameTextController;
using Core::NumberCache;
using Core::SaveGameController;
using Core::ScientificNotationNumberCache;

using Text = GameTextController;

// One table row. The getter string is only a label for failure output; text is a callable, so the
// getter runs after the memos are cleared and not while the table is being built.
struct TextCase {
  const char* getter;
  std::function<std::string()> text;
  const char* expected;
};

// Each case starts from empty number memos.
void ExpectTexts(std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    // Both memos are cleared because some texts mix the two number styles. A row's result then
    // cannot depend on numbers formatted by the rows before it.
    NumberCache::ResetStatics();
    ScientificNotationNumberCache::ResetStatics();
    EXPECT_EQ(c.text(), c.expected) << c.getter;
  }
}

TEST(GameTextControllerTest, WritesEachTextExactly) {
  // Being constexpr, these two can be used inside the lambdas below without a capture.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Spaces and dropped zeros are part of the expected text. Cash style turns 1500 into "1.5K" and
  // 0.5 into ".5", while credit amounts turn 12345 into "1.23E04"; the increase rate keeps four
  // decimals, so 0.0123 shows as "+.0123". A blank research name counts as empty and leaves two
  // spaces. Times start at the largest unit that is not zero and keep the smaller ones: 121
  // seconds is 2 m and 1 s, and 3600 is 1 h, 0 m, 0 s. NaN and infinity appear as words.
  ExpectTexts({
      {"GetCashCost 1500", [] { return Text::GetCashCost(1500); }, "<sprite=2> 1.5K"},
      {"GetCreditCost 6", [] { return Text::GetCreditCost(6); }, "<sprite=5> 6 "},
      {"GetElectricCost 32", [] { return Text::GetElectricCost(32); }, "<sprite=16> 32"},
      {"GetGemCost 50", [] { return Text::GetGemCost(50); }, "<sprite=0> 50"},
      {"GetHeaderAmount 0", [] { return Text::GetHeaderAmount(Text::moneySymbol, 0); },
       "<sprite=2> 0"},
      {"GetHeaderAmount 1234", [] { return Text::GetHeaderAmount(Text::moneySymbol, 1234); },
       "<sprite=2> 1.23K"},
      {"GetHeaderIncreaseRate 0", [] { return Text::GetHeaderIncreaseRate(0); },
       "+0/<size=75%>s</size>"},
      {"GetHeaderIncreaseRate .0123", [] { return Text::GetHeaderIncreaseRate(0.0123); },
       "+.0123/<size=75%>s</size>"},
      {"GetHeaderIncreaseRate 12345", [] { return Text::GetHeaderIncreaseRate(12345); },
       "+12.34K/<size=75%>s</size>"},
      {"GetResearchCompelte", [] { return Text::GetResearchComplete("Cooling"); },
       "Research Cooling Complete!"},
      {"GetResearchCompelte blank", [] { return Text::GetResearchComplete(" \t "); },
       "Research  Complete!"},
      {"GetResearchCompelte empty", [] { return Text::GetResearchComplete(""); },
       "Research  Complete!"},
      {"GetFormula", [] { return Text::GetFormula("a + b"); }, "Formula: a + b"},
      {"GetAutoStartTime 5", [] { return Text::GetAutoStartTime(5); }, "Starting in : 5"},
      {"GetAutoStartTime 4.7", [] { return Text::GetAutoStartTime(4.7f); }, "Starting in : 4.7"},
      {"GetTierUnlockedText 3", [] { return Text::GetTierUnlockedText(3); }, "Tier 3 unlocked!"},
      {"GetTierText 0", [] { return Text::GetTierText(0); }, "Tier: 0"},
      {"GetTierGemReward 150", [] { return Text::GetTierGemReward(150); },
       "<sprite=0> Earned: 150"},
      {"GetBaseAmount", [] { return Text::GetBaseAmount(50); }, "Base: 50"},
      {"GetResearchEffect", [] { return Text::GetResearchEffect(1.1f); },
       "Research Multiplier: 1.1"},
      {"GeRoundUpradeEffect", [] { return Text::GetRoundUpgradeEffect(0.25); },
       "<sprite=2> Upgrade: .25"},
      {"GetCreditUpgradeEffect", [] { return Text::GetCreditUpgradeEffect(3); },
       "<sprite=5> Upgrade: 3"},
      {"GetManagerUpgradEffect", [] { return Text::GetManagerUpgradEffect(0); },
       "Manager Effect: 0"},
      {"GetGemUpgradeHeat", [] { return Text::GetGemUpgradeHeat(); }, "50% Heat"},
      {"GetFormulaCashCreditAddition", [] { return Text::GetFormulaCashCreditAddition(1, 2, 3); },
       "Base-1 + <sprite=2>-2 + <sprite=5>-3"},
      {"GetFormulaCashCreditSubtraction",
       [] { return Text::GetFormulaCashCreditSubtraction(1500, 0.5, 12345); },
       "Base-1.5K - <sprite=2>-.5 - <sprite=5>-1.23E04"},
      {"GetFormulaCashCreditManagerResearch",
       [] { return Text::GetFormulaCashCreditManagerResearch(1000, 2000, 3000, 0.5f, 0.5f); },
       "(Base-1K + <sprite=2>-2K + <sprite=5>-3K + Manager-.5) * Research-0.5"},
      {"GetFormulaCashCreditManager", [] { return Text::GetFormulaCashCreditManager(1, 2, 3, 4); },
       "(Base-1 + <sprite=2>-2 + <sprite=5>-3 + Manager-4)"},
      {"GetCreditsEarnedThisRound 12345", [] { return Text::GetCreditsEarnedThisRound(12345); },
       "<sprite=5> 1.23E04 "},
      {"GetLastTimeRun 121", [] { return Text::GetLastTimeRun(121); },
       "Last time played: 2<size=75%>m</size>:1<size=75%>s</size>"},
      {"GetNexTierText 3600", [] { return Text::GetNexTierText(3600); },
       "Next tier at 1<size=75%>h</size>:0<size=75%>m</size>:0<size=75%>s</size> longest time"},
      {"GetSecAmount .5", [] { return Text::GetSecAmount(0.5); }, ".5/sec"},
      {"GetPercentChance 1.5", [] { return Text::GetPercentChance(1.5); }, "1.5%"},
      {"GetMultipleAmount 2", [] { return Text::GetMultipleAmount(2); }, "x2"},
      {"GetResearchMultipleAmount", [] { return Text::GetResearchMultipleAmount(0.99, 0.98); },
       "x.99 > x0.98"},
      {"GetResearchMultipleAmount large",
       [] { return Text::GetResearchMultipleAmount(1500, 2500); }, "x1.5K > x2.5E03"},
      {"GetCashCost NaN", [] { return Text::GetCashCost(kNaN); }, "<sprite=2> NaN"},
      {"GetCreditsEarnedThisRound inf", [] { return Text::GetCreditsEarnedThisRound(kInf); },
       "<sprite=5> Infinity "},
  });
}

TEST(GameTextControllerTest, EachTextIsItsOwnAndNoLaterGetterChangesIt) {
  // Held as references and not copied, so that a later getter writing into the same string would
  // show up in the checks at the end.
  const std::string& rate = Text::GetHeaderIncreaseRate(1);
  const std::string& cost = Text::GetCashCost(1500);
  const std::string& chance = Text::GetPercentChance(2);
  EXPECT_EQ(Text::GetGemCost(50), "<sprite=0> 50");
  EXPECT_EQ(Text::GetLastTimeRun(15), "Last time played: 15<size=75%>s</size>");
  EXPECT_EQ(Text::GetCreditsEarnedThisRound(6), "<sprite=5> 6 ");
  EXPECT_EQ(Text::GetNexTierText(15), "Next tier at 15<size=75%>s</size> longest time");
  // Calls the number formatter directly as well, since the getters' texts must not share its
  // buffer either.
  EXPECT_EQ(NumberCache::GetTwoDecimalNumberFormatStringBuilder(7.0), "7");
  EXPECT_EQ(rate, "+1/<size=75%>s</size>");
  EXPECT_EQ(cost, "<sprite=2> 1.5K");
  EXPECT_EQ(chance, "2%");
}

TEST(GameTextControllerTest, AGetterResultPassedBackInIsReadWhole) {
  // The argument is itself a getter's result, so it must be read before the receiving getter
  // overwrites anything it refers to.
  EXPECT_EQ(Text::GetResearchComplete(Text::GetFormula("x")), "Research Formula: x Complete!");
  // The first argument holds no placeholder, so the text comes back unchanged and the 2 appears
  // nowhere.
  EXPECT_EQ(Text::AppendSingleNumber(Text::GetCashCost(1), 2), "<sprite=2> 1");
  EXPECT_EQ(Text::GetHeaderAmount(Text::GetGemCost(5), 7), "<sprite=0> 5 7");
}

using GameTextReadoutsTest = OvreluxTest::CalculatorTest;

// From a fresh save and round, with the manager values at their bases.
TEST_F(GameTextReadoutsTest, ReadTheCurrentValuesAtEachCall) {
  // One readout checked twice: fresh is the text on the fixture's starting state, changed is the
  // text once change has run.
  struct Case {
    const char* getter;
    std::function<void()> change;  // applied before the second call
    std::function<std::string()> text;
    const char* fresh;
    const char* changed;
  };
  // Looks the save file up at each use instead of holding on to one pointer.
  const auto save = [] { return SaveGameController::GetSaveFile(); };
  // The rows share one fixture and run in order, and a change is not undone afterwards. A row's
  // fresh text therefore holds only if no earlier row touched a value it reads, which matters when
  // rows are added or moved. The last two rows change nothing and expect the same text twice.
  const Case cases[] = {
      {"GetHeaderMoney", [] { Round::MoneyController::CurrentMoney = 1234; },
       [] { return Text::GetHeaderMoney(); }, "<sprite=2> 0", "<sprite=2> 1.23K"},
      {"GetHeaderGems", [&] { save()->Gems = 0.5; }, [] { return Text::GetHeaderGems(); },
       "<sprite=0> 100", "<sprite=0> .5"},
      {"GetHeaderCredit", [&] { save()->Credits = 6; }, [] { return Text::GetHeaderCredit(); },
       "<sprite=5> 0", "<sprite=5> 6"},
      {"GetHeaderElectric", [&] { save()->PendingElectricity = 1500; },
       [] { return Text::GetHeaderElectric(); }, "<sprite=14> 0", "<sprite=14> 1.5K"},
      {"GetHeaderMoneyIncrease", [] { Round::MoneyController::CurrentMoneyIncreaseRate = 0.0123; },
       [] { return Text::GetHeaderMoneyIncrease(); }, "+0/<size=75%>s</size>",
       "+.0123/<size=75%>s</size>"},
      {"GetHeaderCreditsIncrease", [] { Round::CreditsController::currentCreditsIncreaseRate = 2; },
       [] { return Text::GetHeaderCreditsIncrease(); }, "+0/<size=75%>s</size>",
       "+2/<size=75%>s</size>"},
      {"GetHeaderElectricIncrease", [&] { save()->PlutoniumRods = 100; },
       [] { return Text::GetHeaderElectricIncrease(); }, "+0/<size=75%>s</size>",
       "+1.7048/<size=75%>s</size>"},
      {"GetHeaderTemp", [] { Round::ReactorController::CurrentTemperature = 12.345; },
       [] { return Text::GetHeaderTemp(); }, "0", "12.35"},
      {"GetTempIncrease", [] { Round::ReactorController::CurrentTempIncreaseRate = 0.5; },
       [] { return Text::GetTempIncrease(); }, "+0/<size=75%>s</size>", "+.5/<size=75%>s</size>"},
      {"GetMaxTemp", [&] { save()->CreditUpgrades->MaxHeat = 10; },
       [] { return Text::GetMaxTemp(); }, "/ 50", "/ 60"},
      {"GetRads", [] { Round::RadiationController::currentRadiation = 1000; },
       [] { return Text::GetRads(); }, ".01", "1K"},
      {"GetRadsIncrease", [] { Round::RadiationController::currentRadiationIncreaseRate = 12345; },
       [] { return Text::GetRadsIncrease(); }, "+0/<size=75%>s</size>",
       "+12.34K/<size=75%>s</size>"},
      {"GetGemUpgradeCooling", [] {}, [] { return Text::GetGemUpgradeCooling(); }, "x1.2 Cooling",
       "x1.2 Cooling"},
      {"GetGemUpgradeRegen", [] {}, [] { return Text::GetGemUpgradeRegen(); }, "x1.2 Regen",
       "x1.2 Regen"},
  };
  for (const Case& c : cases) {
    // This first read also gives a getter the chance to keep a stale text, which the second read
    // would reveal. For GetMaxTemp the first read gives "/ 50"; MaxHeat then becomes 10 and the
    // second must give "/ 60".
    EXPECT_EQ(c.text(), c.fresh) << c.getter;
    c.change();
    EXPECT_EQ(c.text(), c.changed) << c.getter;
  }
}

TEST_F(GameTextReadoutsTest, ElectricityWithoutARodsControllerShowsTheSavedValueAndNoGrowth) {
  SaveGameController::GetSaveFile()->PendingElectricity = 32;
  // With a live rods controller, 100 rods show a rate of "+1.7048" in the table above, so the zero
  // expected below comes from the missing controller and not from a lack of rods.
  SaveGameController::GetSaveFile()->PlutoniumRods = 100;
  // Takes the fixture's rods controller out of use. The amount must then come from the save, where
  // it is 32.
  rods.OnDestroy();
  EXPECT_EQ(Text::GetHeaderElectric(), "<sprite=14> 32");
  EXPECT_EQ(Text::GetHeaderElectricIncrease(), "+0/<size=75%>s</size>");
}

TEST(CompositeFormatTest, ReplacesOnlyPlaceholdersWithAnArgument) {
  struct Case {
    std::string_view format;
    // Case has to stay an aggregate: brace initialization then keeps the arrays behind these lists
    // alive as long as cases itself. With a constructor they would be gone before the loop reads
    // them.
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  // Anything that is not a complete placeholder with a matching argument is copied as it stands,
  // including an index past the arguments and one with too many digits for a 64-bit integer.
  // Inserted arguments are not scanned again: "<{0}>" with "{1}" as its first argument gives
  // "<{1}>", not "<b>". An index may have several digits, so "{10}" picks the eleventh argument.
  const Case cases[] = {
      {"{0}-{1}-{0}", {"a", "b"}, "a-b-a"},
      {"{1}{0}", {"a", "b"}, "ba"},
      {"no placeholder", {"a"}, "no placeholder"},
      {"{x} { {} {0", {"a"}, "{x} { {} {0"},
      {"{2} {0}", {"a"}, "{2} a"},
      {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
      {"<{0}>", {"{1}", "b"}, "<{1}>"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
  };
  for (const Case& c : cases) {
    // The existing content shows that AppendFormat adds to the string and does not replace it.
    std::string out = "keep:";
    CompositeFormat::AppendFormat(out, c.format, c.args);
    EXPECT_EQ(out, std::string("keep:") + c.expected) << c.format;
  }
}

}  // namespace
