/*
 * Checks the upgrade explanation window in two settings. The OvreluxTest cases write known levels
 * and manager effects straight into the models, open the pooled window for a line, and compare its
 * texts with literals and the matching calculator with a hand-worked value. The levels and effects
 * must be in place before the window's Setup runs, because the texts are read right after it. The
 * GameTests cases load the whole main scene and reach the window by taps, which brings in what the
 * first group leaves out: time scale, blocked input and closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculators/AllCalculators.h"
#include "calculators/CurrentRoundData.h"
#include "core/models/CreditUpgradesModel.h"
#include "core/models/ResearchUpgradesModel.h"
#include "game/MainSceneFixture.h"
#include "managers/GameWideManagerEffects.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/UpgradeDetailsPrefab.h"
#include "progression/upgrades/UpgradeExplanation.h"
#include "round/MoneyController.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"
#include "round/RoundUpgrades.h"
#include "round/ui/ScreenTestSupport.h"

namespace OvreluxTest {
namespace {

using Calculators::UpgradeType;
using Managers::GameWideManagerEffects;
using Progression::UpgradeDetailsPrefab;
using Progression::UpgradeExplanation;
using Round::RoundUpgrades;

// Two cash and three credit levels on every line, research level 10 on every research
// line but critical damage (50), and a different manager value for every kind, so
// that a term read from the wrong place shows.
class UpgradeDetailsTest : public ScreenTest {
 protected:
  // The base set-up runs first, so the levels and effects written here land on top of whatever
  // state it prepares.
  void SetUp() override {
    ScreenTest::SetUp();
    // Cash and credit levels share one model type, so the same visitor fills both. Unequal levels
    // tell the two apart: at .3 a level, cooling shows .6 for cash and .9 for credit.
    Core::CreditUpgradesModel::VisitFields(RoundLevels(),
                                           [](const char*, float& level) { level = 2; });
    Core::CreditUpgradesModel::VisitFields(CreditLevels(),
                                           [](const char*, float& level) { level = 3; });
    // Level 10 appears in the texts as a multiplier of 1.1, one percent a level.
    Core::ResearchUpgradesModel::VisitFields(ResearchLevels(),
                                             [](const char*, float& level) { level = 10; });
    // This has to follow the visitor, which would set it back to 10. At 50 the multiplier is 1.5
    // rather than 1.1, so a critical damage line that read another research field would fail.
    ResearchLevels().CriticalCoolingAmount = 50;
    using E = GameWideManagerEffects;
    // The Percent values are used as whole factors, not as additions to 1: 1.05 multiplies armor
    // by 1.05.
    E::ArmorPercent = 1.05f;
    E::HealthPercent = 1.1f;
    E::HealthRegenPercent = 1.15f;
    E::CoolingPercent = 1.2f;
    E::MaxHeatPercent = 1.25f;
    E::CreditGrowthPercent = 1.3f;
    E::MoneyGrowthPercent = 1.35f;
    E::CriticalCoolingAmount = 1.4f;
    E::DodgeTime = 1.45f;
    E::SpeedTime = 1.5f;
    // The Plus values count level steps, not finished amounts. PlusCooling 4 becomes 4 * .3 = 1.2
    // in the cooling texts, and PlusSpeed 5 becomes 5 * .02 = .1.
    E::PlusArmor = 1;
    E::PlusHealth = 2;
    E::PlusHealthRegen = 3;
    E::PlusCooling = 4;
    E::PlusSpeed = 5;
    E::PlusCreditGrowth = 6;
    E::PlusCashGrowth = 7;
    E::PlusMaxHeat = 8;
  }

  // Spawns the window under the screen root and fills it as a caller would. Setup takes no
  // argument, so the type has to be stored in the field before the call. The window comes from the
  // pool and stays open until the test calls Close.
  UpgradeDetailsPrefab* Open(UpgradeType type) {
    auto* window =
        Platform::ObjectPool::Spawn<UpgradeDetailsPrefab>(UpgradeDetailsPrefab::Template(), root);
    window->_upgradeType = type;
    window->Setup();
    return window;
  }
};

// Every line's texts, exact, and the value its formula gives worked out by hand from
// the terms it shows (unrounded): the calculator must compute the same.
TEST_F(UpgradeDetailsTest, EveryLineExplainsTheValueItsCalculatorComputes) {
  // One line's expected texts and result. An empty string means that the line has no such term,
  // and for base, research and manager also that the label must be hidden.
  struct Case {
    UpgradeType type;
    const char* name;
    const char* base;
    const char* cash;
    const char* credit;
    const char* research;
    const char* manager;
    const char* formula;
    // Worked out from unrounded terms, so it can differ from what the rounded formula text would
    // give.
    float value;
  };
  // A hyphen right after a term's name is a separator; only a minus with spaces around it
  // subtracts. Dodge cooldown therefore reads 10 - .04 - .06 = 9.9. The leading zero is part of
  // the expected text too: formulas without brackets write a fractional credit term as 0.06,
  // bracketed ones as .06. Money growth shows the rounding: a level is worth .0116, so two cash
  // levels give .0232 and are shown as .02, while the value column keeps .0232.
  const Case cases[] = {
      {UpgradeType::PersonnelCount, "Personnel", "Base: 1", "<sprite=2> Upgrade: 2",
       "<sprite=5> Upgrade: 3", "", "", "Base-1 + <sprite=2>-2 + <sprite=5>-3", 6},
      {UpgradeType::RunSpeed, "Speed", "", "<sprite=2> Upgrade: .04", "<sprite=5> Upgrade: .06",
       "Research Multiplier: 1.1", "Manager Effect: .1",
       "(Base-3 + <sprite=2>-.04 + <sprite=5>-.06 + Manager-.1) * Research-1.1", 3.2f * 1.1f},
      {UpgradeType::CoolingAmount, "Cooling", "", "<sprite=2> Upgrade: .6",
       "<sprite=5> Upgrade: .9", "Research Multiplier: 1.1", "Manager Effect: +1.2, x1.2",
       "(Base-1 + <sprite=2>-.6 + <sprite=5>-.9 + Manager-1.2) * Research-1.1 * Manager-x1.2",
       3.7f * 1.1f * 1.2f},
      {UpgradeType::Health, "Health", "", "<sprite=2> Upgrade: 2", "<sprite=5> Upgrade: 3",
       "Research Multiplier: 1.1", "Manager Effect: +2, x1.1",
       "(Base-10 + <sprite=2>-2 + <sprite=5>-3 + Manager-2) * Research-1.1 * Manager-x1.1",
       17 * 1.1f * 1.1f},
      {UpgradeType::HealthRegen, "Regen", "", "<sprite=2> Upgrade: .02", "<sprite=5> Upgrade: .03",
       "Research Multiplier: 1.1", "Manager Effect: +.03, x1.15",
       "(Base-0 + <sprite=2>-.02 + <sprite=5>-.03 + Manager-.03) * Research-1.1 * Manager-x1.15",
       0.08f * 1.1f * 1.15f},
      {UpgradeType::Defense, "Armor", "", "<sprite=2> Upgrade: .4", "<sprite=5> Upgrade: .6",
       "Research Multiplier: 1.1", "Manager Effect: +.2, x1.05",
       "(Base-0 + <sprite=2>-.4 + <sprite=5>-.6 + Manager-.2) * Research-1.1 * Manager-x1.05",
       1.2f * 1.1f * 1.05f},
      {UpgradeType::DodgeChance, "Dodge Chance", "", "<sprite=2> Upgrade: .2",
       "<sprite=5> Upgrade: .3", "", "", "Base-1 + <sprite=2>-.2 + <sprite=5>-0.3", 1.5f},
      {UpgradeType::DodgeCoolDown, "Dodge Cooldown", "", "<sprite=2> Upgrade: .04",
       "<sprite=5> Upgrade: .06", "", "", "Base-10 - <sprite=2>-.04 - <sprite=5>-0.06", 9.9f},
      {UpgradeType::DodgeTime, "Dodge Time", "", "<sprite=2> Upgrade: .1",
       "<sprite=5> Upgrade: .15", "", "Manager Effect: x1.45",
       "(Base-1 + <sprite=2>-.1 + <sprite=5>-.15) * Manager-x1.45", 1.25f * 1.45f},
      {UpgradeType::SpeedChance, "Speed Chance", "", "<sprite=2> Upgrade: .2",
       "<sprite=5> Upgrade: .3", "", "", "Base-1 + <sprite=2>-.2 + <sprite=5>-0.3", 1.5f},
      // A cooldown: the levels take time away.
      {UpgradeType::SpeedCoolDown, "Speed Cooldown", "", "<sprite=2> Upgrade: .04",
       "<sprite=5> Upgrade: .06", "", "", "Base-10 - <sprite=2>-.04 - <sprite=5>-0.06", 9.9f},
      {UpgradeType::SpeedTime, "Speed Time", "", "<sprite=2> Upgrade: .1",
       "<sprite=5> Upgrade: .15", "", "Manager Effect: x1.5",
       "(Base-1 + <sprite=2>-.1 + <sprite=5>-.15) * Manager-x1.5", 1.25f * 1.5f},
      {UpgradeType::CriticalChance, "Critical Cooling", "", "<sprite=2> Upgrade: .04",
       "<sprite=5> Upgrade: .06", "", "", "Base-1 + <sprite=2>-.04 + <sprite=5>-0.06", 1.1f},
      // Its own research line (critical damage), not the cooling one.
      {UpgradeType::CriticalDamage, "Critical Amount", "", "<sprite=2> Upgrade: .04",
       "<sprite=5> Upgrade: .06", "Research Multiplier: 1.5", "Manager Effect: x1.4",
       "(Base-1 + <sprite=2>-.04 + <sprite=5>-.06) * Research-1.5 * Manager-x1.4",
       1.1f * 1.5f * 1.4f},
      {UpgradeType::SlowRadGrowthRate, "Rad Reduction", "", "<sprite=2> Upgrade: .06",
       "<sprite=5> Upgrade: .09", "", "", "Base-0 + <sprite=2>-.06 + <sprite=5>-0.09", 0.15f},
      {UpgradeType::SlowHeatGrowthRate, "Heat Reduction", "", "<sprite=2> Upgrade: .04",
       "<sprite=5> Upgrade: .06", "", "", "Base-0 + <sprite=2>-.04 + <sprite=5>-0.06", 0.1f},
      {UpgradeType::IncreaseMaxReactorHeat, "Max Heat", "", "<sprite=2> Upgrade: 2",
       "<sprite=5> Upgrade: 3", "Research Multiplier: 1.1", "Manager Effect: +8, x1.25",
       "(Base-50 + <sprite=2>-2 + <sprite=5>-3 + Manager-8) * Research-1.1 * Manager-x1.25",
       63 * 1.1f * 1.25f},
      {UpgradeType::IncreaseMoneyGrowthRate, "Money Growth", "", "<sprite=2> Upgrade: .02",
       "<sprite=5> Upgrade: .03", "Research Multiplier: 1.1", "Manager Effect: +.08, x1.35",
       "(Base-1 + <sprite=2>-.02 + <sprite=5>-.03 + Manager-.08) * Research-1.1 * Manager-x1.35"
       " * 2.75",
       (1 + 0.0232f + 0.0348f + 0.0812f) * 1.1f * 1.35f * 2.75f},
      {UpgradeType::IncreaseCreditGrowthRate, "Credit Growth", "", "<sprite=2> Upgrade: .02",
       "<sprite=5> Upgrade: .03", "Research Multiplier: 1.1", "Manager Effect: +.07, x1.3",
       "(Base-1 + <sprite=2>-.02 + <sprite=5>-.03 + Manager-.07) * Research-1.1 * Manager-x1.3"
       " * 1.88",
       (1 + 0.0232f + 0.0348f + 0.0696f) * 1.1f * 1.3f * 1.875f},
  };
  // Indexed below by the numeric value of the type, so the list has to stand in enumeration order.
  const auto lines = AllUpgradeLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeDetailsPrefab* window = Open(c.type);
    EXPECT_EQ(window->upgradeName->text(), c.name);
    // The wording of the explanation is left free; it only has to exist.
    EXPECT_FALSE(window->explain->text().empty());
    EXPECT_EQ(window->baseAmount->text(), c.base);
    EXPECT_EQ(window->cashUpgrade->text(), c.cash);
    EXPECT_EQ(window->creditUpgrade->text(), c.credit);
    EXPECT_EQ(window->researchEffect->text(), c.research);
    EXPECT_EQ(window->managerUpgrade->text(), c.manager);
    EXPECT_EQ(window->formula->text(), c.formula);
    // Only the lines with text are shown.
    EXPECT_EQ(window->baseAmount->gameObject()->activeSelf(), *c.base != '\0');
    // The cash and credit labels get no such check, since every row has text for them.
    EXPECT_EQ(window->researchEffect->gameObject()->activeSelf(), *c.research != '\0');
    EXPECT_EQ(window->managerUpgrade->gameObject()->activeSelf(), *c.manager != '\0');
    // The window only prints the formula. This asks the calculator for the number itself, so text
    // and arithmetic are checked against the same levels.
    const float value = lines[static_cast<std::size_t>(c.type)].Effect();
    // The tolerance grows with the value, since the results run from about 0.1 for regen to about
    // 87 for max heat. A fixed one would be too loose for the small lines or too tight for the
    // large ones.
    EXPECT_NEAR(value, c.value, 1e-5f * c.value);
    // Closed within the loop, so that the next row is not opened beside a window still in use.
    window->Close();
  }
}

// The round's factors join the formula while they change the value: an active gem
// power-up and a game speed other than 1.
TEST_F(UpgradeDetailsTest, ARoundsFactorsShowWhileTheyApply) {
  // The cooling power-up adds a factor of 1.2 at the end: 3.7 * 1.1 * 1.2 * 1.2 = 5.8608.
  RoundUpgrades::coolingUgpradeEnabled = true;
  // Game speed multiplies run speed only after research: 3.2 * 1.1 * 1.5 = 5.28.
  SaveGameController::GetSaveFile()->SpeedUpTime = 1.5f;
  EXPECT_EQ(Open(UpgradeType::CoolingAmount)->formula->text(),
            "(Base-1 + <sprite=2>-.6 + <sprite=5>-.9 + Manager-1.2) * Research-1.1 * Manager-x1.2"
            " * Power-up-x1.2");
  EXPECT_EQ(Open(UpgradeType::RunSpeed)->formula->text(),
            "(Base-3 + <sprite=2>-.04 + <sprite=5>-.06 + Manager-.1) * Research-1.1"
            " * Game speed-x1.5");
  // The calculators are asked as well, since a factor could be printed without being applied.
  EXPECT_NEAR(Calculators::PersonnelCoolingCalculator::TotalCooling(), 3.7f * 1.1f * 1.2f * 1.2f,
              1e-5f);
  EXPECT_NEAR(Calculators::PersonnelSpeedCalculator::TotalSpeed(), 3.2f * 1.1f * 1.5f, 1e-5f);
}

// Closing empties every text, so the pooled window reopened for another line shows
// nothing of the last one; a value outside the lines fills nothing.
TEST_F(UpgradeDetailsTest, ClosedItIsEmptyAndAnUnknownLineFillsNothing) {
  // Personnel is the one line with a base text, which makes it the line whose leftovers would show
  // in the next one.
  UpgradeDetailsPrefab* window = Open(UpgradeType::PersonnelCount);
  window->Close();
  // The pointer is still read after Close, which works because closing pools the window instead of
  // destroying it.
  for (Platform::Label* label :
       {window->upgradeName, window->explain, window->baseAmount, window->cashUpgrade,
        window->creditUpgrade, window->researchEffect, window->managerUpgrade, window->formula}) {
    EXPECT_EQ(label->text(), "");
  }
  EXPECT_FALSE(window->upgradeImage->sprite.Valid());

  // The same pointer proves the reuse; with a fresh window the checks below would show nothing
  // about leftovers. Dodge chance has no base text, so "Base: 1" would stand out.
  EXPECT_EQ(Open(UpgradeType::DodgeChance), window);
  EXPECT_EQ(window->baseAmount->text(), "");
  EXPECT_FALSE(window->baseAmount->gameObject()->activeSelf());
  window->Close();

  // The lines are numbered 0 to 18, so these are the nearest values on either side.
  for (int outside : {-1, 19}) {
    EXPECT_FALSE(UpgradeExplanation::For(static_cast<UpgradeType>(outside)));
    // Opening must still work for such a value: the window appears with empty texts and can be
    // closed.
    UpgradeDetailsPrefab* unknown = Open(static_cast<UpgradeType>(outside));
    EXPECT_EQ(unknown->upgradeName->text(), "");
    EXPECT_EQ(unknown->formula->text(), "");
    unknown->Close();
  }
}

}  // namespace
}  // namespace OvreluxTest

namespace GameTests {
namespace {

using Round::MoneyController;
using Round::ReactorController;
using Round::RoundController;

constexpr const char* kWindow = "safeArea/UpgradeDetails";

class UpgradeDetailsGameTest : public MainSceneTest {};

// Opened from a round the window slows it to a quarter and is modal; closing returns
// the round to full speed.
TEST_F(UpgradeDetailsGameTest, FromARoundItSlowsTheRoundUntilItCloses) {
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  ASSERT_TRUE(Tap("RoundView/Footer/List/Health/Info"));
  ASSERT_TRUE(Active(kWindow));
  EXPECT_EQ(Text("safeArea/UpgradeDetails/Panel/Name"), "Health");
  // No cash level has been bought in the new round, hence 0.
  EXPECT_EQ(RichText("safeArea/UpgradeDetails/Panel/Body/Cash"), "<sprite=2> Upgrade: 0");
  EXPECT_EQ(Platform::Time::timeScale(), 0.25f);

  // Read before the frame, so the rise below shows that the round is slowed and not paused.
  const double heat = ReactorController::CurrentTemperature;
  Frames(1);
  // A frame is 1/64 s, and a quarter of that is a power of two, so exact comparison holds.
  EXPECT_EQ(Platform::Time::deltaTime(), 0.25f / 64);
  EXPECT_GT(ReactorController::CurrentTemperature, heat);
  // The buttons behind it take no taps.
  MoneyController::CurrentMoney = 1e6;
  // The tap itself must succeed, while the level must stay 0. With 1e6 in the wallet, a lack of
  // money can't be the reason.
  ASSERT_TRUE(Tap("RoundView/Footer/List/Health/Buy"));
  Frames(2);
  EXPECT_EQ(Calculators::CurrentRoundData::currentRoundData->HealthLevel, 0);

  ASSERT_TRUE(Tap("safeArea/UpgradeDetails/Panel/Close"));
  EXPECT_FALSE(Active(kWindow));
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  // The scale is back as soon as the window closes, but deltaTime belongs to a frame, so one has
  // to run before it can be checked.
  Frames(1);
  EXPECT_EQ(Platform::Time::deltaTime(), 1.0f / 64);
  EXPECT_TRUE(RoundController::roundInProgress);
}

// From the menu the time scale is left as it is, open and closed; every credit
// button opens it, also one whose line is finished.
TEST_F(UpgradeDetailsGameTest, FromTheMenuTheTimeScaleStaysAsItIs) {
  // Set before the scene loads, so the credit list is built with this level. It belongs to the
  // RunSpeed line; Defense keeps its own level.
  SaveGameController::GetCreditUpgrades()->SpeedLevel = 499;
  LoadMainScene();
  ASSERT_TRUE(Tap("MainMenu/Footer/Upgrades"));
  for (const char* line : {"Defense", "RunSpeed"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(Tap(std::string("MainMenu/Pages/Upgrades/UpgradeList/Content/") + line + "/Info"));
    ASSERT_TRUE(Active(kWindow));
    // Credit buttons ask for the window without the in-round flag that cash buttons pass, so the
    // slowdown to 0.25 must not happen here.
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    ASSERT_TRUE(Tap("safeArea/UpgradeDetails/Panel/Close"));
    EXPECT_FALSE(Active(kWindow));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace GameTests
