#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "progression/upgrades/CashContainerButtonPrefab.h"
#include "round/GemPickupPrefab.h"
#include "round/GemSpawnController.h"
#include "round/MoneyController.h"
#include "round/PersonnelPrefab.h"
#include "round/RoundContent.h"
#include "round/RoundController.h"
#include "round/RoundObjects.h"
#include "round/ui/FooterButtons.h"
#include "round/ui/GemPowerupPrefab.h"
#include "round/ui/RoundUI.h"
#include "round/ui/ScreenTestSupport.h"
#include "round/view/PersonnelView.h"
#include "round/view/RoundMapView.h"

namespace OvreluxTest {
namespace {

using Core::EventsController;
using Platform::UI;
using Progression::CashContainerButtonPrefab;
using Round::FooterButtons;
using Round::MoneyController;
using Round::RoundController;
using Round::RoundUI;

// The round's objects and the round view under "Screen/RoundView", as the main scene
// makes them.
class RoundScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    content = Round::RoundContent::Load();
    objects = Round::BuildRoundObjects(Platform::GameObject::Create("Round"), content);
    Platform::GameObject* view = Platform::Widgets::MakeNode(root, "RoundView");
    ui = RoundUI::Build(view, content, &objects);
    Frames();
  }

  static std::string Path(const std::string& rest) { return "Screen/RoundView/" + rest; }
  static std::string Text(const std::string& rest) {
    return UI::PlainText(Path(rest)).value_or("<none>");
  }
  static bool Interactable(const std::string& rest) {
    return UI::Find(Path(rest))->GetComponent<Platform::Button>()->interactable();
  }
  std::vector<std::string> ListNames() const {
    std::vector<std::string> names;
    for (Platform::GameObject* o : ui.footer->spawnedButtons) names.push_back(o->name);
    return names;
  }

  Round::RoundContent content;
  Round::RoundObjects objects;
  RoundUI ui;
};

// Each tab lists its lines in display order, then empty places up to 9; switching
// returns the previous tab's places to the pool.
TEST_F(RoundScreensTest, TabsListTheirLinesAndSwitchingReturnsThePreviousPlaces) {
  using Names = std::vector<std::string>;
  const Names blank{"Blank"};
  auto padded = [&](Names lines) {
    while (lines.size() < 9) lines.push_back("Blank");
    return lines;
  };
  EXPECT_EQ(ListNames(), padded({"Health", "Defense", "RunSpeed", "CoolingAmount", "HealthRegen",
                                 "PersonnelCount", "CriticalChance", "CriticalDamage"}));
  struct Tab {
    const char* button;
    Names lines;
  };
  const Tab tabs[] = {
      {"Abilities",
       {"DodgeChance", "DodgeTime", "DodgeCoolDown", "SpeedChance", "SpeedTime", "SpeedCoolDown"}},
      {"Reactor", {"SlowRadGrowthRate", "SlowHeatGrowthRate", "IncreaseMaxReactorHeat"}},
      {"General", {"IncreaseMoneyGrowthRate", "IncreaseCreditGrowthRate"}},
      {"Personnel",
       {"Health", "Defense", "RunSpeed", "CoolingAmount", "HealthRegen", "PersonnelCount",
        "CriticalChance", "CriticalDamage"}},
  };
  const Platform::Prefab& container = CashContainerButtonPrefab::Template();
  std::size_t blanksMade = 1;
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.button);
    ASSERT_TRUE(UI::Click(Path(std::string("Footer/Tabs/") + tab.button)));
    Frames();
    EXPECT_EQ(ListNames(), padded(tab.lines));
    // Every place made so far is shown or back in the pool.
    const std::size_t blanks = 9 - tab.lines.size();
    blanksMade = std::max(blanksMade, blanks);
    EXPECT_EQ(Platform::ObjectPool::idleCount(container), 8 - tab.lines.size());
    EXPECT_EQ(Platform::ObjectPool::idleCount(FooterButtons::BlankTemplate()), blanksMade - blanks);
    // The shown containers are drawn for their lines.
    EXPECT_FALSE(Text("Footer/List/" + tab.lines[0] + "/Name").empty());
  }
  EXPECT_EQ(Text("Footer/List/IncreaseMoneyGrowthRate/Name"), "<none>");
}

// The pressed tab takes the selected look and grows to 1.1; the others shrink back.
TEST_F(RoundScreensTest, ThePressedTabIsSelected) {
  auto background = [](const char* tab) {
    return UI::Find(Path(std::string("Footer/Tabs/") + tab))->GetComponent<Platform::Image>();
  };
  EXPECT_EQ(background("Personnel")->sprite, Platform::Sprites::Get("ui/button"));
  ASSERT_TRUE(UI::Click(Path("Footer/Tabs/Reactor")));
  Frames(10);
  EXPECT_EQ(background("Reactor")->sprite, Platform::Sprites::Get("ui/button"));
  EXPECT_EQ(background("Personnel")->sprite, Platform::Sprites::Get("ui/panel_light"));
  EXPECT_EQ(UI::Find(Path("Footer/Tabs/Reactor"))->transform()->localScale.x, 1.1f);
  EXPECT_EQ(UI::Find(Path("Footer/Tabs/Personnel"))->transform()->localScale.x, 1.0f);
}

// Bought with enough gems, a power-up's button is disabled until the next round
// starts; with too few gems it stays enabled and nothing is taken.
TEST_F(RoundScreensTest, APowerUpIsBoughtOncePerRound) {
  objects.roundController->StartRound();
  Frames();
  auto& save = *SaveGameController::GetSaveFile();
  EXPECT_EQ(Text("Powerups/CoolingUpgrade/Description"), "x1.2 Cooling");
  EXPECT_EQ(Text("Powerups/CoolingUpgrade/Cost"), " 1");
  EXPECT_EQ(Text("Powerups/Revive/Description"), "Revive");
  EXPECT_EQ(Text("Powerups/HeatUpgrade/Description"), "50% Heat");

  save.Gems = 2;
  ASSERT_TRUE(UI::Click(Path("Powerups/CoolingUpgrade")));
  Frames();
  EXPECT_EQ(save.Gems, 1);
  EXPECT_FALSE(Interactable("Powerups/CoolingUpgrade"));
  EXPECT_EQ(UI::Find(Path("Powerups/CoolingUpgrade"))->GetComponent<Platform::Image>()->StateTint(),
            (Platform::Color{96, 96, 96, 255}));
  ASSERT_TRUE(UI::Click(Path("Powerups/CoolingUpgrade")));
  Frames();
  EXPECT_EQ(save.Gems, 1);

  ASSERT_TRUE(UI::Click(Path("Powerups/Revive")));  // costs 3
  Frames();
  EXPECT_EQ(save.Gems, 1);
  EXPECT_TRUE(Interactable("Powerups/Revive"));

  EventsController::FireRoundRestarted();
  EXPECT_TRUE(Interactable("Powerups/CoolingUpgrade"));
}

// + jumps to the highest speed, - steps down to 1; the panel shows the time survived.
TEST_F(RoundScreensTest, TheSpeedPanelShowsTheSpeedAndTheTimeSurvived) {
  EXPECT_EQ(Text("TimeBoost/Speed"), "x1");
  ASSERT_TRUE(UI::Click(Path("TimeBoost/Plus")));
  Frames();
  EXPECT_EQ(Text("TimeBoost/Speed"), "x1.5");
  ASSERT_TRUE(UI::Click(Path("TimeBoost/Minus")));
  Frames();
  EXPECT_EQ(Text("TimeBoost/Speed"), "x1.4");
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(UI::Click(Path("TimeBoost/Minus")));
    Frames();
  }
  EXPECT_EQ(Text("TimeBoost/Speed"), "x1");
  objects.roundController->timePlayed = 125.5f;
  Frames();
  EXPECT_EQ(Text("TimeBoost/TimeAlive"), "2m:5s");
}

// The header shows the wallets each frame and the gems on GemsChanged; the rushing
// marker is hidden when shown and follows the round controller's rush state.
TEST_F(RoundScreensTest, TheHeaderFollowsTheWalletsAndTheRush) {
  MoneyController::CurrentMoney = 1234;
  Frames();
  EXPECT_EQ(Text("Header/Cash/Value"), " 1.23K");
  EXPECT_EQ(Text("Header/Cash/Rate"), "+0/s");
  EXPECT_EQ(Text("Readout/MaxHeat"), "/ 50");
  SaveGameController::GetSaveFile()->Gems = 7;
  Frames();
  EXPECT_EQ(Text("Header/Gems/Value"), " 100");
  EventsController::FireGemsChanged();
  EXPECT_EQ(Text("Header/Gems/Value"), " 7");

  EXPECT_FALSE(UI::Find(Path("Header/Rushing"))->activeSelf());
  objects.roundController->rushCountdownRemaining = -0.5f;
  Frames();
  EXPECT_TRUE(UI::Find(Path("Header/Rushing"))->activeSelf());
  // Shown again (a new round view), the marker starts hidden.
  UI::Find("Screen/RoundView")->SetActive(false);
  UI::Find("Screen/RoundView")->SetActive(true);
  EXPECT_FALSE(UI::Find(Path("Header/Rushing"))->activeSelf());
  objects.roundController->rushCountdownRemaining = 6;
  Frames();
  EXPECT_FALSE(UI::Find(Path("Header/Rushing"))->activeSelf());
}

// A pickup on the map gets a button; a tap adds its gems at once, raises GemsChanged
// once and returns the pickup to the pool.
TEST_F(RoundScreensTest, TappingAPickupCollectsIt) {
  Platform::GameObject* area = objects.gemSpawner->spawnArea->gameObject();
  auto* pickup = Platform::ObjectPool::Spawn(Round::GemPickupTemplate(), {1, -1}, 0, area)
                     ->GetComponent<Round::GemPickupPrefab>();
  pickup->gemsToCollect = 2;
  Frames();
  int events = 0;
  Platform::Subscription counting = EventsController::GemsChanged.Subscribe([&] { ++events; });
  ASSERT_TRUE(UI::Click(Path("Pickups/Gem0")));
  Frames();
  EXPECT_EQ(SaveGameController::GetSaveFile()->Gems, 102);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(Platform::ObjectPool::IsSpawned(pickup->gameObject()));
  EXPECT_EQ(Text("Header/Gems/Value"), " 102");
  EXPECT_FALSE(UI::Find(Path("Pickups/Gem0"))->activeSelf());
}

// The workers of a running round are drawn where they are; a fallen one lies down.
TEST_F(RoundScreensTest, WorkersAreDrawnFromTheirState) {
  objects.roundController->StartRound();
  Frames(3);
  ASSERT_EQ(objects.roundController->spawnedPersonnel.size(), 1u);
  auto* worker = objects.roundController->spawnedPersonnel[0];
  Platform::GameObject* figure = UI::Find(Path("Map/Workers/Worker0"));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->transform()->position(), worker->transform()->position());
  worker->TakeDamage(1e9f);
  Frames();
  EXPECT_EQ(figure->Find("Body")->GetComponent<Platform::SpriteRenderer>()->sprite,
            Platform::Sprites::Get("worker/dead"));
  EXPECT_FALSE(figure->Find("Health")->GetComponent<Platform::SpriteRenderer>()->enabled());
  // A new round returns the worker to the pool and its figure is put away.
  objects.roundController->DespawnPersonnel();
  Frames();
  EXPECT_FALSE(figure->activeSelf());
}

// Headless, where only a screenshot draws: the figures are not kept up frame by frame
// but a picture drawn on demand shows the workers where they are then.
TEST_F(RoundScreensTest, WorkersDrawnOnDemandShowWhereTheyAreWhenDrawn) {
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
  objects.roundController->StartRound();
  Frames(3);
  ASSERT_EQ(objects.roundController->spawnedPersonnel.size(), 1u);
  auto* worker = objects.roundController->spawnedPersonnel[0];
  EXPECT_EQ(UI::Find(Path("Map/Workers/Worker0")), nullptr);  // nothing drawn yet
  Platform::RenderSystem::RenderFrame();
  Platform::GameObject* figure = UI::Find(Path("Map/Workers/Worker0"));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->transform()->position(), worker->transform()->position());
  worker->TakeDamage(1e9f);
  Frames(30);
  EXPECT_NE(figure->Find("Body")->GetComponent<Platform::SpriteRenderer>()->sprite,
            Platform::Sprites::Get("worker/dead"));
  Platform::RenderSystem::RenderFrame();
  EXPECT_EQ(figure->Find("Body")->GetComponent<Platform::SpriteRenderer>()->sprite,
            Platform::Sprites::Get("worker/dead"));
  EXPECT_EQ(figure->transform()->position(), worker->transform()->position());
}

}  // namespace
}  // namespace OvreluxTest
