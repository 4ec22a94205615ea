#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/BackendWiring.h"
#include "calculators/CurrentRoundData.h"
#include "core/gems/GemController.h"
#include "core/save/SaveGameController.h"
#include "game/GameRunFixture.h"
#include "managers/ManagerController.h"
#include "platform/DateTime.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "round/MoneyController.h"
#include "round/RoundUpgrades.h"
#include "support/BackendProcess.h"

namespace GameTests {
namespace {

using Core::SaveGameController;
using Round::MoneyController;
using Round::RoundUpgrades;
using RoundData = Calculators::CurrentRoundData;

constexpr const char* kRoundOver = "safeArea/RoundOver";
constexpr const char* kCashList = "RoundView/Footer/List/";
constexpr const char* kGem = "RoundView/Pickups/Gem0";
constexpr const char* kHealthLine = "MainMenu/Pages/Upgrades/UpgradeList/Content/Health";

// The game from its first start in an empty data folder.
class PlaythroughTest : public GameRunTest {
 protected:
  void SetUp() override { StartRun(20240611); }
};

TEST_F(PlaythroughTest, FromTheFirstStartThroughRoundsToASavedCreditUpgrade) {
  // First start: a new save, the landing page, tier 0 and nothing unlocked above it.
  ASSERT_TRUE(FramesUntilActive("MainMenu/Pages/Landing/StartButton", 2));
  EXPECT_TRUE(SaveGameController::IsNewSave);
  EXPECT_EQ(Text("MainMenu/Header/Gems"), " 100");
  EXPECT_EQ(Text("MainMenu/Pages/Landing/Tier/TierText"), "Tier: 0");
  EXPECT_FALSE(Interactable("MainMenu/Pages/Landing/Tier/PreviousTier"));
  EXPECT_FALSE(Interactable("MainMenu/Pages/Landing/Tier/NextTier"));

  // The first-start volume panel: full volume until a slider moves; closing it keeps
  // what the sliders show.
  const std::string welcome = "SetInitVolumeSpawnArea/SetInitVolume/Panel/";
  ASSERT_TRUE(Active(welcome));
  auto* music = Platform::UI::Find(welcome + "Music/Slider")->GetComponent<Platform::Slider>();
  EXPECT_EQ(music->value(), 1.0f);
  music->SetValue(0.5f);
  Tap(welcome + "Close");
  EXPECT_FALSE(Active(welcome));
  float decibels = 0;
  ASSERT_TRUE(Platform::AudioMixer::Main().GetFloat("MusicVolume", decibels));
  EXPECT_NEAR(decibels, -6.0206f, 1e-3f);
  EXPECT_EQ(SaveGameController::savedGame->SoundVolume, 1.0f);

  // A round, played until the reactor melts down.
  Tap("MainMenu/Pages/Landing/StartButton");
  EXPECT_TRUE(Active("RoundView"));
  EXPECT_FALSE(Active("MainMenu"));

  // Cash upgrades: one level of armor by a tap, cooling by holding the finger on it.
  const auto& round = RoundData::currentRoundData;
  ASSERT_TRUE(FramesUntilInteractable(kCashList + std::string("Defense/Buy"), 60));
  Tap(kCashList + std::string("Defense/Buy"));
  EXPECT_EQ(round->DefenseLevel, 1);
  Frames(8);  // the buttons look at the cash ten times a second
  ASSERT_TRUE(FramesUntilInteractable(kCashList + std::string("CoolingAmount/Buy"), 60));
  const double cashBeforeHold = MoneyController::Money();
  ASSERT_TRUE(Platform::UI::Hold(kCashList + std::string("CoolingAmount/Buy"), 0.6, kFrame));
  EXPECT_GE(round->CoolingLevel, 1);
  EXPECT_LT(MoneyController::Money(), cashBeforeHold + 1.0);

  // A gem power-up.
  Tap("RoundView/Powerups/RegenUpgrade");
  EXPECT_TRUE(RoundUpgrades::RegenUpgradeActive());
  EXPECT_EQ(Text("RoundView/Header/Gems/Value"), " 99");

  ASSERT_TRUE(FramesUntilActive(kRoundOver, 600));
  const float survived = SaveGameController::GetStatsModel()->LastTimePlayed;
  EXPECT_GT(survived, 10.0f);
  EXPECT_EQ(Text("safeArea/RoundOver/Panel/TimeSurvived").rfind("Last time played: ", 0), 0u);
  const double creditsAfterFirst = SaveGameController::GetCredits();
  EXPECT_GT(creditsAfterFirst, 0);
  EXPECT_NE(Text("safeArea/RoundOver/Panel/CreditsEarned"), "");

  // Retry: the next round runs at once. The rounds go on until the gem spawner
  // (a draw every 200 s of round time) places a pickup, which is tapped.
  bool gemCollected = false;
  for (int rounds = 0; rounds < 12 && !gemCollected; ++rounds) {
    Tap("safeArea/RoundOver/Panel/Retry");
    EXPECT_FALSE(Active(kRoundOver));
    EXPECT_TRUE(Active("RoundView"));
    while (!Active(kRoundOver) && !gemCollected) {
      Frames(1);
      if (Active(kGem)) {
        const double gems = SaveGameController::GetGems();
        Tap(kGem);
        EXPECT_EQ(SaveGameController::GetGems(), gems + 2);
        gemCollected = true;
      }
    }
    ASSERT_TRUE(FramesUntilActive(kRoundOver, 600));
  }
  EXPECT_TRUE(gemCollected);
  EXPECT_GT(SaveGameController::GetCredits(), creditsAfterFirst);

  // Home, then one credit level of Health on the upgrades page.
  Tap("safeArea/RoundOver/Panel/Home");
  EXPECT_TRUE(Active("MainMenu/Pages/Landing"));
  EXPECT_NE(Text("MainMenu/Pages/Landing/Statistics/Last/Value"), "0.000s");
  Tap("MainMenu/Footer/Upgrades");
  ASSERT_TRUE(Active(kHealthLine));
  const double credits = SaveGameController::GetCredits();
  Tap(std::string(kHealthLine) + "/Buy");
  EXPECT_EQ(SaveGameController::GetCreditUpgrades()->HealthLevel, 1);
  EXPECT_LT(SaveGameController::GetCredits(), credits);

  // Research: one paid with credits started in the free slot, a second slot bought
  // with gems, the research rushed for a gem.
  const std::string rows = "MainMenu/Pages/Research/ResearchList/Content/";
  const std::string choices = "safeArea/SelectResearch/Panel/List/Content/";
  Tap("MainMenu/Footer/Research");
  ASSERT_TRUE(Active(rows + "Slot0/Free"));
  Tap(rows + "Slot0/Free/Select");
  Tap(choices + "Health/Start");
  EXPECT_FALSE(Active("safeArea/SelectResearch"));
  ASSERT_TRUE(Active(rows + "Slot0/Running"));
  EXPECT_EQ(Text(rows + "Slot0/Running/Name"), "Health");
  const double gems = SaveGameController::GetGems();
  Tap(rows + "BuySlot/Buy");
  EXPECT_EQ(SaveGameController::GetGems(), gems - 50);
  EXPECT_TRUE(Active(rows + "Slot1/Free"));
  Tap(rows + "Slot0/Running/Rush");
  EXPECT_EQ(SaveGameController::GetGems(), gems - 51);
  EXPECT_TRUE(Active(rows + "Slot0/Free"));
  EXPECT_EQ(SaveGameController::GetResearch()->ResearchUpgrades->HealthLevel, 1);

  // Rods bought with the credits build up electricity in rounds, and more are bought
  // between rounds, until the build-up pays for a research paid with electricity. The
  // rounds run at a coarse frame time (a slow machine's) to keep the test short.
  const std::string rodsPanel = "safeArea/Rods/Panel/";
  for (int round = 0; round < 40 && SaveGameController::GetPendingElectricity() < 32; ++round) {
    Tap("MainMenu/Header/Rods");
    for (double owned = -1; owned != SaveGameController::GetRod();) {
      owned = SaveGameController::GetRod();
      Tap(rodsPanel + "Buy");
    }
    Tap(rodsPanel + "Close");
    Tap("MainMenu/Footer/Landing");
    Tap("MainMenu/Pages/Landing/StartButton");
    for (int i = 0; i < 4000 && !Active(kRoundOver); ++i) Platform::Engine::RunFrame(1.0 / 3);
    ASSERT_TRUE(Active(kRoundOver));
    Tap("safeArea/RoundOver/Panel/Home");
  }
  EXPECT_GE(SaveGameController::GetRod(), 3);
  EXPECT_GE(SaveGameController::GetPendingElectricity(), 32);
  EXPECT_EQ(SaveGameController::GetElectricity(), 0);

  // Selling asks first, then banks the build-up.
  const double builtUp = SaveGameController::GetPendingElectricity();
  Tap("MainMenu/Header/Rods");
  Tap(rodsPanel + "Sell");
  Tap("safeArea/RodsSellConfirm/Panel/Sell");
  EXPECT_EQ(SaveGameController::GetRod(), 0);
  EXPECT_EQ(SaveGameController::GetPendingElectricity(), 0);
  EXPECT_EQ(SaveGameController::GetElectricity(), builtUp);
  EXPECT_EQ(Text(rodsPanel + "Owned"), " owned: 0");
  Tap(rodsPanel + "Close");

  // The banked electricity pays for a research of the credit prices.
  Tap("MainMenu/Footer/Research");
  Tap(rows + "Slot1/Free/Select");
  // The line lies further down the list: the wheel brings it into view.
  const auto list = Platform::UI::CenterOf("safeArea/SelectResearch/Panel/List");
  ASSERT_TRUE(list.has_value());
  Platform::PointerEvent wheel{Platform::PointerEvent::Type::Scroll, *list, 0};
  wheel.scrollDelta = {0.0f, -10.0f};
  Platform::Input::Push(wheel);
  Frames(1);
  ASSERT_TRUE(Interactable(choices + "UpgradeCreditCost/Start"));
  Tap(choices + "UpgradeCreditCost/Start");
  EXPECT_EQ(SaveGameController::GetElectricity(), builtUp - 32);
  ASSERT_TRUE(Active(rows + "Slot1/Running"));
  EXPECT_EQ(SaveGameController::GetResearch()->ResearchLineItemProgress[1]->ResearchType,
            Core::ResearchType::UpgradeCreditCost);

  const double creditsLeft = SaveGameController::GetCredits();
  const float totalPlayed = SaveGameController::GetStatsModel()->TotalTimePlayed;

  // Leaving the game saves it; the file holds what was played.
  Platform::Application::NotifyQuit();
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / SaveGameController::saveFilePath));
  SaveGameController::ResetStatics();
  SaveGameController::Setup();
  SaveGameController::LoadLocalGame();
  ASSERT_NE(SaveGameController::savedGame, nullptr);
  EXPECT_FALSE(SaveGameController::IsNewSave);
  EXPECT_EQ(SaveGameController::GetCreditUpgrades()->HealthLevel, 1);
  EXPECT_EQ(SaveGameController::GetCredits(), creditsLeft);
  EXPECT_EQ(SaveGameController::GetStatsModel(0)->TotalTimePlayed, totalPlayed);
  EXPECT_GT(SaveGameController::GetStatsModel(0)->LongestTimePlayed, 0);
  EXPECT_EQ(SaveGameController::savedGame->MusicVolume, 0.5f);
  EXPECT_EQ(SaveGameController::savedGame->SoundVolume, 1.0f);
}

// The manager cards through their screens: a draw of each price, an equipped card
// that changes the upgrades page, a bought slot, a merge of three equal cards set up
// through the save and a confirmed sale of two cards; the save keeps the result.
TEST_F(PlaythroughTest, ManagerCardsDrawnEquippedMergedAndSoldThroughTheirScreens) {
  using Core::GemController;
  using Managers::ManagerController;
  using Ability = Core::AbilityType;
  const std::string page = "MainMenu/Pages/Managers/";
  const std::string owned = page + "List/Content/Owned/";
  const std::string upgrades = "MainMenu/Pages/Upgrades/UpgradeList/Content/";
  auto name = [](const ManagerController::Card& card) {
    return "Manager" + std::to_string(card->Id);
  };
  // Scrolls the card's list until the card is in view, then taps it.
  auto tapCard = [](const std::string& path) {
    Platform::GameObject* card = Platform::UI::Find(path);
    ASSERT_NE(card, nullptr) << path;
    auto* list = card->GetComponentInParent<Platform::ScrollList>();
    Platform::UIEventSystem::LayoutAll();
    const auto* view = list->GetComponent<Platform::RectTransform>();
    list->SetScrollOffset(
        list->scrollOffset() +
        (card->GetComponent<Platform::RectTransform>()->ScreenRect().y - view->ScreenRect().y) /
            view->ScreenScale().y);
    Tap(path);
  };
  // The upgrades page's line that each ability kind changes.
  auto lineOf = [](Ability ability) -> std::string {
    static const char* lines[] = {"",
                                  "Defense",
                                  "Health",
                                  "HealthRegen",
                                  "CoolingAmount",
                                  "IncreaseMaxReactorHeat",
                                  "IncreaseCreditGrowthRate",
                                  "IncreaseMoneyGrowthRate",
                                  "CriticalDamage",
                                  "DodgeTime",
                                  "SpeedTime",
                                  "Defense",
                                  "Health",
                                  "HealthRegen",
                                  "CoolingAmount",
                                  "RunSpeed",
                                  "IncreaseCreditGrowthRate",
                                  "IncreaseMoneyGrowthRate",
                                  "IncreaseMaxReactorHeat"};
    return lines[static_cast<int>(ability)];
  };

  ASSERT_TRUE(FramesUntilActive("MainMenu/Pages/Landing/StartButton", 2));
  Tap("SetInitVolumeSpawnArea/SetInitVolume/Panel/Close");
  GemController::AddToGems(900);
  ASSERT_EQ(SaveGameController::GetGems(), 1000);

  // One draw of each price; each card is shown in the reveal panel, then on the page.
  Tap("MainMenu/Footer/Managers");
  for (const char* tier : {"TierOne", "TierTwo", "TierThree"}) {
    Tap(page + "Buttons/Hire");
    Tap(std::string("safeArea/GetNewManager/Panel/") + tier);
    ASSERT_TRUE(Active("safeArea/NewManagerReveal")) << tier;
    Tap("safeArea/NewManagerReveal/Panel/Close");
  }
  EXPECT_EQ(SaveGameController::GetGems(), 375);
  const auto cards = SaveGameController::savedGame->Manager;
  ASSERT_EQ(cards->TotalUnassignedCards(), 3);
  for (const auto& card : cards->UnassignedCards) EXPECT_TRUE(Active(owned + name(card)));

  // The first card (2 stars and Rare at least) equipped: its lines read differently.
  const ManagerController::Card first = cards->UnassignedCards.front();
  const std::string lineOne = upgrades + lineOf(first->AbilityOne) + "/Effect";
  const std::string lineTwo = upgrades + lineOf(first->AbilityTwo) + "/Effect";
  Tap("MainMenu/Footer/Upgrades");
  const std::string beforeOne = Text(lineOne), beforeTwo = Text(lineTwo);
  Tap("MainMenu/Footer/Managers");
  Frames(5);
  tapCard(owned + name(first));
  EXPECT_TRUE(Active(page + "List/Content/Equipped/" + name(first)));
  Tap("MainMenu/Footer/Upgrades");
  EXPECT_TRUE(Text(lineOne) != beforeOne || Text(lineTwo) != beforeTwo)
      << lineOne << " " << beforeOne << ", " << lineTwo << " " << beforeTwo;

  // A second slot for 200 gems.
  Tap("MainMenu/Footer/Managers");
  Frames(5);
  Tap(page + "List/Content/Equipped/UnlockSlot");
  EXPECT_EQ(cards->CurrentCardSlots, 2);
  EXPECT_EQ(SaveGameController::GetGems(), 175);

  // Three equal cards from the save, merged into the first of them.
  std::vector<ManagerController::Card> equal;
  for (int i = 0; i < 3; ++i) {
    auto card = std::make_shared<ManagerController::ManagerModel>();
    card->Id = cards->CurrentManagerIdCounter++;
    card->ManagerName = "Merle";
    card->ImageId = 1 + i;
    card->StarLevel = 2;
    card->AbilityOne = Ability::PlusCooling;
    cards->UnassignedCards.push_back(card);
    equal.push_back(card);
  }
  Tap("MainMenu/Footer/Landing");
  Tap("MainMenu/Footer/Managers");
  Frames(8);
  Tap(page + "Buttons/Merge");
  for (const auto& card : equal) {
    tapCard("safeArea/MergeManager/Panel/List/Content/" + name(card));
    Frames(2);
  }
  Tap("safeArea/MergeManager/Panel/Merge");
  EXPECT_FALSE(Active("safeArea/MergeManager"));
  ASSERT_TRUE(Active("safeArea/NewManagerReveal"));
  EXPECT_EQ(equal[0]->StarLevel, 3);
  Tap("safeArea/NewManagerReveal/Panel/Close");
  Frames(8);
  EXPECT_EQ(cards->TotalUnassignedCards(), 3);
  EXPECT_FALSE(Active(owned + name(equal[1])));

  // Two cards sold after the confirmation.
  const ManagerController::Card sold[] = {cards->UnassignedCards[0], cards->UnassignedCards[1]};
  const double gems = SaveGameController::GetGems();
  Tap(page + "Buttons/Sell");
  for (const auto& card : sold) tapCard("safeArea/ManagerSell/Panel/List/Content/" + name(card));
  Tap("safeArea/ManagerSell/Panel/Sell");
  ASSERT_TRUE(Active("safeArea/ManagerSellConfirm"));
  Tap("safeArea/ManagerSellConfirm/Panel/Sell");
  EXPECT_FALSE(Active("safeArea/ManagerSell"));
  EXPECT_EQ(SaveGameController::GetGems(), gems + 8 * (sold[0]->StarLevel + sold[1]->StarLevel));
  ASSERT_EQ(cards->TotalUnassignedCards(), 1);
  const int keptId = cards->UnassignedCards[0]->Id;

  // What the screens did is in the save.
  Platform::Application::NotifyQuit();
  SaveGameController::ResetStatics();
  SaveGameController::Setup();
  SaveGameController::LoadLocalGame();
  ASSERT_NE(SaveGameController::savedGame, nullptr);
  const auto& saved = *SaveGameController::savedGame->Manager;
  EXPECT_EQ(saved.CurrentCardSlots, 2);
  ASSERT_EQ(saved.TotalAssignedCards(), 1);
  EXPECT_EQ(saved.AssignedCards[0]->Id, first->Id);
  ASSERT_EQ(saved.TotalUnassignedCards(), 1);
  EXPECT_EQ(saved.UnassignedCards[0]->Id, keptId);
}

// Consent at a first start in a European time zone without network, a gem offer taken
// in a round, and on the next start a day later, with the backend's clock moved on,
// the daily calendar claimed.
TEST_F(PlaythroughTest, ConsentAnOfferInARoundAndTheCalendarOnTheNextDay) {
  TestSupport::BackendProcess server;
  if (TestSupport::BackendProcess::Binary().empty())
    GTEST_SKIP() << "ovrelux-backend was not built";
  ::setenv("TZ", "Europe/Berlin", 1);
  struct RestoreZone {
    ~RestoreZone() { ::setenv("TZ", "UTC", 1); }
  } restoreZone;

  const std::string panel = "ConsentCanvas/ConsentPanel/Panel/";
  ASSERT_TRUE(FramesUntilActive(panel + "Accept", 5));
  EXPECT_FALSE(Active(panel + "Close"));
  Tap(panel + "AnalyticsToggle");
  Tap(panel + "Accept");
  EXPECT_FALSE(Active(panel + "Accept"));
  ASSERT_NE(SaveGameController::savedGame->Consent, nullptr);
  EXPECT_TRUE(SaveGameController::savedGame->Consent->ConsentFinished);
  EXPECT_FALSE(SaveGameController::savedGame->Consent->AdmobConsent);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json"));
  // The first-start volume panel lay under the consent panel.
  ASSERT_TRUE(Active("SetInitVolumeSpawnArea/SetInitVolume/Panel/Close"));
  Tap("SetInitVolumeSpawnArea/SetInitVolume/Panel/Close");

  // Rounds until the gem offer shows in one (after 120 s of round time), taken there.
  const std::string offer = "RoundView/GemReward/Button";
  Tap("MainMenu/Pages/Landing/StartButton");
  bool taken = false;
  for (int rounds = 0; rounds < 20 && !taken; ++rounds) {
    while (!Active(kRoundOver) && !taken) {
      Frames(1);
      if (Active(offer)) {
        const double gems = SaveGameController::GetGems();
        Tap(offer);
        EXPECT_EQ(SaveGameController::GetGems(), gems + 5);
        EXPECT_FALSE(Active(offer));
        taken = true;
      }
    }
    if (!taken) {
      ASSERT_TRUE(FramesUntilActive(kRoundOver, 600));
      Tap("safeArea/RoundOver/Panel/Retry");
    }
  }
  ASSERT_TRUE(taken);
  Platform::Application::NotifyQuit();
  Platform::Engine::Shutdown();

  // The next start, a day later, with the backend reachable.
  ASSERT_TRUE(server.Start()) << server.LogText();
  server.Admin("SetServerTime",
               {{"Time", Platform::DateTime::UtcNow().AddSeconds(86400).ToIsoString()}});
  ::setenv("OVRELUX_BACKEND_URL", server.Url().c_str(), 1);
  struct RestoreUrl {
    ~RestoreUrl() { ::setenv("OVRELUX_BACKEND_URL", "http://127.0.0.1:9", 1); }
  } restoreUrl;
  Platform::StaticRegistry::ResetAll();
  Platform::WallClock::Advance(86400);
  SetUp();
  const std::string calendar = "safeArea/DailyReward/Panel/";
  ASSERT_TRUE(FramesUntil([&] { return Active(calendar + "Claim"); }))
      << "the calendar waits on the backend's answers";
  EXPECT_FALSE(Active(panel + "Accept")) << "the finished consent is not asked again";
  EXPECT_FALSE(Active(calendar + "Days/Day1/Tick"));
  const double gems = SaveGameController::GetGems();
  Tap(calendar + "Claim");
  EXPECT_FALSE(Active(calendar + "Claim"));
  EXPECT_EQ(SaveGameController::GetGems(), gems + 25);
  EXPECT_EQ(SaveGameController::savedGame->PlayerDailyReward->CurrentDay, 2);
  Platform::Application::NotifyQuit();
  App::ShutdownBackend();
  Platform::Engine::Shutdown();
}

}  // namespace
}  // namespace GameTests
