#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventsController.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "progression/upgrades/CashContainerButtonPrefab.h"
#include "progression/upgrades/CashUpgradePrefab.h"
#include "progression/upgrades/CreditUpgradePrefab.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/RoundController.h"
#include "round/ui/ScreenTestSupport.h"

namespace OvreluxTest {
namespace {

using Calculators::UpgradeType;
using Core::EventsController;
using Platform::UI;
using Progression::CashContainerButtonPrefab;
using Progression::CashUpgradePrefab;
using Progression::CreditUpgradePrefab;
using Progression::UpgradeExplanationOpener;
using Round::MoneyController;
using Round::RoundController;

// Records the explanation windows asked for.
struct OpenedWindows {
  // The flag is true when a cash button asks during a round and false when a credit button asks.
  std::vector<std::pair<UpgradeType, bool>> opened;
  OpenedWindows() {
    // The opener captures `this`, so the recorder has to stay alive and in place while the info
    // buttons are being clicked.
    UpgradeExplanationOpener::SetOpener([this](const Platform::Prefab&, UpgradeType type, bool r) {
      opened.emplace_back(type, r);
      return true;
    });
  }
};

class CashUpgradeButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    MoneyController::CurrentMoney = 1e9;
    RoundController::roundInProgress = true;
    container = Platform::ObjectPool::Spawn<CashContainerButtonPrefab>(
        CashContainerButtonPrefab::Template(), root);
    container->_upgradeType = UpgradeType::Health;
    container->cashUpgradePrefab->Setup(UpgradeType::Health);
    button = container->cashUpgradePrefab;
  }

  static constexpr const char* kPlace = "Screen/CashContainerButton";
  static float Level() { return RoundLevels().HealthLevel; }
  static std::string Text(const char* child) {
    // The fallback keeps a label that was not found apart from one that is there but empty.
    return UI::PlainText(std::string(kPlace) + "/" + child).value_or("<none>");
  }

  CashContainerButtonPrefab* container = nullptr;
  CashUpgradePrefab* button = nullptr;
};

TEST_F(CashUpgradeButtonTest, SetupDrawsTheLine) {
  EXPECT_EQ(Text("Name"), "Health");
  EXPECT_EQ(Text("Effect"), "10");
  EXPECT_EQ(button->costForNextLevel->text(), "<sprite=2> 8");
  EXPECT_TRUE(button->buyButton->interactable());
  EXPECT_TRUE(button->canBuyAlert->activeSelf());
}

// A tap buys one level, also one pressed and released within a single frame.
TEST_F(CashUpgradeButtonTest, ATapBuysOneLevel) {
  ASSERT_TRUE(UI::Click(kPlace));
  Frames();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(MoneyController::Money(), 1e9 - 8);
  // Pressing and releasing inside one frame must still count as a tap. The 40 frames after it,
  // about 0.6 s, would reveal a hold that had not ended.
  ASSERT_TRUE(UI::Hold(kPlace, kFrame, kFrame));
  EXPECT_EQ(Level(), 2);
  Frames(40);
  EXPECT_EQ(Level(), 2);
}

// Held for 0.6 s: one level at once, then one after each further 0.25 s of real time,
// whatever the time scale.
TEST_F(CashUpgradeButtonTest, HoldingBuysEveryQuarterSecondOfUnscaledTime) {
  for (float scale : {1.0f, 0.25f, 0.0f}) {
    SCOPED_TRACE(scale);
    // Levels carry over between the passes, so each scale starts again from zero.
    RoundLevels().HealthLevel = 0;
    Platform::Time::SetTimeScale(scale);
    Frames();
    ASSERT_TRUE(UI::Hold(kPlace, 0.6, kFrame));
    // The three levels come at the press and after about 0.25 and 0.5 s; the next would be due at
    // about 0.75 s, after the release. At scale 0 a timer running on game time would never get
    // past the first.
    EXPECT_EQ(Level(), 3);
    Frames(40);
    EXPECT_EQ(Level(), 3);
  }
}

// Lifting the finger or sliding it off stops at once; the next press buys at once.
TEST_F(CashUpgradeButtonTest, ReleaseOrSlideOffStopsAndTheNextPressBuysAtOnce) {
  const Platform::Vector2 at = *UI::CenterOf(kPlace);
  Platform::Input::Push({Platform::PointerEvent::Type::Down, at, 0, {}});
  Frames(20);  // bought at frames 1 and 18
  EXPECT_EQ(Level(), 2);
  // The finger leaves the button while still down, so the hold has to end without an Up event.
  Platform::Input::Push({Platform::PointerEvent::Type::Move, {1, 1}, 0, {}});
  Frames(40);
  EXPECT_EQ(Level(), 2);
  EXPECT_FALSE(button->isLongPress);
  // The release, the move back and the new press all arrive in one frame. The level must rise in
  // that frame, which shows that the new press does not wait out the rest of the old quarter
  // second.
  Platform::Input::Push({Platform::PointerEvent::Type::Up, {1, 1}, 0, {}});
  Platform::Input::Push({Platform::PointerEvent::Type::Move, at, 0, {}});
  Platform::Input::Push({Platform::PointerEvent::Type::Down, at, 0, {}});
  Frames();
  EXPECT_EQ(Level(), 3);
  Platform::Input::Push({Platform::PointerEvent::Type::Up, at, 0, {}});
  Frames(40);
  EXPECT_EQ(Level(), 3);
}

// Rising cash is seen within 0.1 s of real time. A hold on an unaffordable line keeps
// trying every 0.25 s and buys as soon as the cash covers the price.
TEST_F(CashUpgradeButtonTest, CashIsPolledAndAHoldKeepsTrying) {
  MoneyController::CurrentMoney = 0;
  // Seven frames are the fewest that cover the 0.1 s poll: at about 0.0156 s a frame, six give
  // only 0.094 s.
  Frames(7);
  EXPECT_FALSE(button->buyButton->interactable());
  EXPECT_FALSE(button->canBuyAlert->activeSelf());
  // Eight is exactly the price, so cash equal to the price must be enough.
  MoneyController::CurrentMoney = 8;
  Frames(7);  // 0.109 s
  EXPECT_TRUE(button->buyButton->interactable());
  EXPECT_TRUE(button->canBuyAlert->activeSelf());

  const Platform::Vector2 at = *UI::CenterOf(kPlace);
  Platform::Input::Push({Platform::PointerEvent::Type::Down, at, 0, {}});
  Frames();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(MoneyController::Money(), 0);
  EXPECT_FALSE(button->buyButton->interactable());
  Frames(40);  // attempts at frames 18 and 35 are refused
  EXPECT_EQ(Level(), 1);
  MoneyController::CurrentMoney = 8;
  // The count runs from the press: 1 + 40 + 11 = 52. Attempts come 17 frames apart, at 1, 18, 35
  // and 52, so the new cash is spent on the last of these frames.
  Frames(11);  // the next attempt, frame 52
  EXPECT_EQ(Level(), 2);
  Platform::Input::Push({Platform::PointerEvent::Type::Up, at, 0, {}});
  Frames();
}

// A round that ends while the finger is down buys nothing more.
TEST_F(CashUpgradeButtonTest, NothingIsBoughtOnceTheRoundIsOver) {
  const Platform::Vector2 at = *UI::CenterOf(kPlace);
  Platform::Input::Push({Platform::PointerEvent::Type::Down, at, 0, {}});
  Frames();
  EXPECT_EQ(Level(), 1);
  RoundController::roundInProgress = false;
  Frames(40);
  Platform::Input::Push({Platform::PointerEvent::Type::Up, at, 0, {}});
  Frames();
  ASSERT_TRUE(UI::Click(kPlace));
  Frames();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(MoneyController::Money(), 1e9 - 8);
}

// Reaching the cap while held shows "Finished!", disables the look and stops the
// poll; the hold keeps asking harmlessly.
TEST_F(CashUpgradeButtonTest, ReachingTheCapWhileHeldShowsFinished) {
  container->cashUpgradePrefab->Setup(UpgradeType::DodgeTime);
  RoundLevels().DodgeTimeLevel = 79;  // the cap is at total level 80
  MoneyController::CurrentMoney = 1e30;
  // The hold makes three attempts but one level is left, so it ends at 80 and not 82. The huge sum
  // of cash rules out the price as the reason.
  ASSERT_TRUE(UI::Hold(kPlace, 0.6, kFrame));
  EXPECT_EQ(RoundLevels().DodgeTimeLevel, 80);
  EXPECT_EQ(button->costForNextLevel->text(), "Finished!");
  EXPECT_FALSE(button->buyButton->interactable());
  // Twenty frames span about three polls. With this much cash, a poll still running would make the
  // button available again.
  Frames(20);
  EXPECT_FALSE(button->buyButton->interactable());
  EXPECT_FALSE(button->canBuyAlert->activeSelf());
  // A refresh keeps the finished look.
  EventsController::FireGemPowerupPurchased();
  EXPECT_EQ(button->costForNextLevel->text(), "Finished!");
}

TEST_F(CashUpgradeButtonTest, TheInfoButtonOpensTheExplanationAndSlowsTheRound) {
  // Without a window nothing happens.
  ASSERT_TRUE(UI::Click(std::string(kPlace) + "/Info"));
  // The info button lies inside the area that buys on a tap, so the level is checked as well: a
  // tap on it must not also buy.
  Frames();
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(Level(), 0);

  OpenedWindows windows;
  ASSERT_TRUE(UI::Click(std::string(kPlace) + "/Info"));
  Frames();
  EXPECT_EQ(windows.opened,
            (std::vector<std::pair<UpgradeType, bool>>{{UpgradeType::Health, true}}));
  EXPECT_EQ(Platform::Time::timeScale(), 0.25f);
  EXPECT_EQ(Level(), 0);
}

TEST_F(CashUpgradeButtonTest, HiddenItBlanksItsTextsAndListensNoMore) {
  // The pooled object is still read after it is despawned. The restart event then shows that the
  // subscription is gone, because a button still listening would write its price again.
  Platform::ObjectPool::Despawn(container->gameObject());
  EXPECT_EQ(button->upgradeName->text(), "");
  EXPECT_EQ(button->currentEffect->text(), "");
  EXPECT_EQ(button->costForNextLevel->text(), "");
  EventsController::FireRoundRestarted();
  EXPECT_EQ(button->costForNextLevel->text(), "");
}

class CreditUpgradeButtonTest : public ScreenTest {};

TEST_F(CreditUpgradeButtonTest, ThePageListsEveryLineOnce) {
  const auto buttons = CreditUpgradePrefab::BuildPage(root);
  ASSERT_EQ(buttons.size(), 19u);
  std::vector<bool> seen(19, false);
  // Each button marks the position of its enum value. With 19 buttons and 19 marks, a duplicate
  // would leave some other position false. The values must stay below 19, as the index is not
  // checked.
  for (CreditUpgradePrefab* b : buttons) seen[static_cast<std::size_t>(b->UpgradeType)] = true;
  EXPECT_EQ(seen, std::vector<bool>(19, true));
  EXPECT_EQ(UI::PlainText("Screen/UpgradeList/Content/Health/Name"), "Health");
  // The plain text leaves out the sprite tag but keeps the spaces around the number.
  EXPECT_EQ(UI::PlainText("Screen/UpgradeList/Content/Health/Buy/Cost"), " 2 ");
}

// One level per tap; the price follows; short credits disable it and rising credits
// enable it again through CreditsChanged.
TEST_F(CreditUpgradeButtonTest, ATapBuysOneCreditLevel) {
  SaveGameController::GetSaveFile()->Credits = 3;
  CreditUpgradePrefab* button = CreditUpgradePrefab::Build(root, UpgradeType::Health);
  ASSERT_TRUE(button->buyButton->interactable());
  ASSERT_TRUE(UI::Click("Screen/Health/Buy"));
  Frames();
  EXPECT_EQ(CreditLevels().HealthLevel, 1);
  EXPECT_EQ(SaveGameController::GetSaveFile()->Credits, 1);
  EXPECT_EQ(button->costForNextLevel->text(), "<sprite=5> 3 ");
  EXPECT_FALSE(button->buyButton->interactable());
  EXPECT_FALSE(button->canBuyAlert->activeSelf());
  ASSERT_TRUE(UI::Click("Screen/Health/Buy"));
  Frames();
  EXPECT_EQ(CreditLevels().HealthLevel, 1);

  Round::CreditsController::AddCredits(10);
  EXPECT_TRUE(button->buyButton->interactable());
  EXPECT_TRUE(button->canBuyAlert->activeSelf());
}

// A line finished when the page opens shows "Finished!" and buys nothing, but still
// opens its explanation; the refreshes keep "Finished!".
TEST_F(CreditUpgradeButtonTest, ALineFinishedOnShowBuysNothing) {
  OpenedWindows windows;
  // With this many credits, only the finished state can keep the line from being bought.
  SaveGameController::GetSaveFile()->Credits = 1e30;
  CreditLevels().DodgeTimeLevel = 80;
  CreditUpgradePrefab* button = CreditUpgradePrefab::Build(root, UpgradeType::DodgeTime);
  EXPECT_EQ(button->costForNextLevel->text(), "Finished!");
  EXPECT_FALSE(button->buyButton->interactable());
  ASSERT_TRUE(UI::Click("Screen/DodgeTime/Buy"));
  ASSERT_TRUE(UI::Click("Screen/DodgeTime/Info"));
  Frames();
  EXPECT_EQ(CreditLevels().DodgeTimeLevel, 80);
  EXPECT_EQ(windows.opened,
            (std::vector<std::pair<UpgradeType, bool>>{{UpgradeType::DodgeTime, false}}));
  // Both events make the line refresh, and neither may replace "Finished!" with a price.
  EventsController::FireRoundRestarted();
  EventsController::FireResearchFinishedUpdateCreditUpgrades();
  EXPECT_EQ(button->costForNextLevel->text(), "Finished!");
}

TEST_F(CreditUpgradeButtonTest, InfoOpensTheExplanationWithoutSlowingTime) {
  OpenedWindows windows;
  CreditUpgradePrefab::Build(root, UpgradeType::Defense);
  ASSERT_TRUE(UI::Click("Screen/Defense/Info"));
  Frames();
  // The credit page passes false here, and the time scale stays at 1.
  EXPECT_EQ(windows.opened,
            (std::vector<std::pair<UpgradeType, bool>>{{UpgradeType::Defense, false}}));
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(CreditUpgradeButtonTest, HiddenItBlanksItselfAndIsUnwired) {
  SaveGameController::GetSaveFile()->Credits = 100;
  CreditUpgradePrefab* button = CreditUpgradePrefab::Build(root, UpgradeType::Health);
  button->gameObject()->SetActive(false);
  EXPECT_EQ(button->costForNextLevel->text(), "");
  EXPECT_EQ(button->upgradeName->text(), "");
  EXPECT_FALSE(button->canBuyAlert->activeSelf());
  EXPECT_FALSE(button->upgradeImage->sprite.Valid());
  // The press goes to the button object and not through a click on the screen, so the level stays
  // at 0 because hiding removed the handler, not because the button cannot be hit.
  button->buyButton->Press();
  EXPECT_EQ(CreditLevels().HealthLevel, 0);
  // Shown again, it is drawn and wired afresh.
  button->gameObject()->SetActive(true);
  EXPECT_EQ(button->upgradeName->text(), "Health");
  // One press must give exactly one level; a handler left over from the first showing would buy a
  // second.
  button->buyButton->Press();
  EXPECT_EQ(CreditLevels().HealthLevel, 1);
}

}  // namespace
}  // namespace OvreluxTest
