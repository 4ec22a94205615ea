#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/BackendWiring.h"
#include "app/bot/PlayerBot.h"
#include "app/bot/ProgressionReport.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "calculators/CurrentRoundData.h"
#include "core/save/SaveGameController.h"
#include "game/GameRunFixture.h"
#include "platform/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "round/MoneyController.h"
#include "round/TierController.h"
#include "support/BackendProcess.h"
#include "support/BoardRows.h"

namespace GameTests {
namespace {

using Backend::PlayFabLogin;
using Backend::PlayFabService;
using Backend::Leaderboards::LeaderBoardController;
using Core::SaveGameController;
using Round::MoneyController;
using Round::TierController;
using RoundData = Calculators::CurrentRoundData;

constexpr std::uint64_t kSeed = 20261226;
const std::string kConsent = "ConsentCanvas/ConsentPanel/Panel/";
const std::string kCalendar = "safeArea/DailyReward/Panel/";
const std::string kWelcome = "SetInitVolumeSpawnArea/SetInitVolume/Panel/";
const std::string kLanding = "MainMenu/Pages/Landing/";
const std::string kRoundOver = "safeArea/RoundOver/Panel/";
const std::string kDetails = "safeArea/UpgradeDetails/Panel/";
const std::string kResearch = "MainMenu/Pages/Research/ResearchList/Content/";
const std::string kChoices = "safeArea/SelectResearch/Panel/List/Content/";
const std::string kRods = "safeArea/Rods/Panel/";
const std::string kManagers = "MainMenu/Pages/Managers/";
const std::string kSettings = "safeArea/Settings/Panel/";

// The game as a player meets it, against the local backend: a first start in a time
// zone that asks for consent, then every screen in turn, then play until a promotion.
class FullPlaythroughTest : public GameRunTest {
 protected:
  void SetUp() override {
    if (TestSupport::BackendProcess::Binary().empty()) {
      GTEST_SKIP() << "ovrelux-backend was not built";
    }
    ASSERT_TRUE(server.Start()) << server.LogText();
    ::setenv("OVRELUX_BACKEND_URL", server.Url().c_str(), 1);
    ::setenv("TZ", "Europe/Berlin", 1);
    Start();
  }

  void TearDown() override {
    EndRun();
    ::setenv("OVRELUX_BACKEND_URL", "http://127.0.0.1:9", 1);
    ::setenv("TZ", "UTC", 1);
  }

  void Start() {
    StartRun(kSeed);
    running_ = true;
  }

  // Ends the run as the program does: quitting saves, the upload gets its grace.
  void EndRun() {
    if (!running_) return;
    running_ = false;
    Platform::Application::NotifyQuit();
    App::ShutdownBackend();
    Platform::Engine::Shutdown();
  }

  // Runs frames until no backend request is under way and no answer waits, over two
  // frames in a row.
  static bool Settle() {
    int quiet = 0;
    return FramesUntil([&quiet] {
      const bool idle = PlayFabService::Client().WaitIdle(std::chrono::milliseconds(0)) &&
                        Platform::MainThreadQueue::Count() == 0;
      quiet = idle ? quiet + 1 : 0;
      return quiet >= 2;
    });
  }

  // Taps and lets the answers it asked for arrive.
  static void TapAndSettle(const std::string& path) {
    Tap(path);
    ASSERT_TRUE(Settle()) << path;
  }

  static void Type(const std::string& path, const std::string& text) {
    Tap(path);
    Platform::Input::PushText({Platform::TextEvent::Type::Text, text});
    Platform::Input::PushText({Platform::TextEvent::Type::Submit, {}});
    Frames(1);
  }

  // Plays the running round to its end at a slow machine's frame time.
  static void PlayRoundToTheEnd() {
    for (int i = 0; i < 20000 && !Active("safeArea/RoundOver"); ++i) {
      Platform::Engine::RunFrame(1.0 / 8);
    }
    ASSERT_TRUE(Active("safeArea/RoundOver"));
  }

  std::string CloudSaveOf(const std::string& playerId) const {
    const auto data = server.UserData(playerId);
    const auto found = data.find("Cloud Save");
    return found == data.end() ? std::string() : found->second;
  }

  TestSupport::BackendProcess server;

 private:
  bool running_ = false;
};

TEST_F(FullPlaythroughTest, EveryScreenFromAFirstStartToATierPromotion) {
  // The first start asks for consent before anything else.
  ASSERT_TRUE(FramesUntilActive(kConsent + "Accept", 5));
  Tap(kConsent + "AnalyticsToggle");
  Tap(kConsent + "Accept");
  EXPECT_FALSE(Active(kConsent + "Accept"));
  EXPECT_TRUE(SaveGameController::savedGame->Consent->ConsentFinished);

  // Once signed in, the calendar of daily rewards offers its first day.
  ASSERT_TRUE(FramesUntil([] { return Active(kCalendar + "Claim"); })) << "no calendar";
  ASSERT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
  const std::string playerId = *PlayFabLogin::playfabId;
  double gems = SaveGameController::GetGems();
  Tap(kCalendar + "Claim");
  EXPECT_EQ(SaveGameController::GetGems(), gems + 25);
  EXPECT_FALSE(Active("safeArea/DailyReward"));

  // The first-start volume panel.
  ASSERT_TRUE(Active(kWelcome));
  Platform::UI::Find(kWelcome + "Music/Slider")->GetComponent<Platform::Slider>()->SetValue(0.5f);
  Tap(kWelcome + "Close");
  EXPECT_FALSE(Active(kWelcome));
  EXPECT_EQ(Text(kLanding + "Tier/TierText"), "Tier: 0");

  // A round: a cash level of armor, the explanation of cooling (the round slows while
  // it is open), a gem power-up, and the gem offer once it shows, in this round or a
  // later one.
  Tap(kLanding + "StartButton");
  ASSERT_TRUE(Active("RoundView"));
  const auto& round = RoundData::currentRoundData;
  ASSERT_TRUE(FramesUntilInteractable("RoundView/Footer/List/Defense/Buy", 60));
  Tap("RoundView/Footer/List/Defense/Buy");
  EXPECT_EQ(round->DefenseLevel, 1);
  Tap("RoundView/Footer/List/CoolingAmount/Info");
  ASSERT_TRUE(Active(kDetails));
  EXPECT_EQ(Text(kDetails + "Name"), "Cooling");
  EXPECT_EQ(Platform::Time::timeScale(), 0.25f);
  Tap(kDetails + "Close");
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  gems = SaveGameController::GetGems();
  Tap("RoundView/Powerups/RegenUpgrade");
  EXPECT_EQ(SaveGameController::GetGems(), gems - 1);
  bool offerTaken = false;
  for (int rounds = 0; rounds < 20 && !offerTaken; ++rounds) {
    while (!Active("safeArea/RoundOver") && !offerTaken) {
      Frames(1);
      if (Active("RoundView/GemReward/Button")) {
        gems = SaveGameController::GetGems();
        Tap("RoundView/GemReward/Button");
        EXPECT_EQ(SaveGameController::GetGems(), gems + 5);
        offerTaken = true;
      }
    }
    if (!offerTaken) Tap(kRoundOver + "Retry");
  }
  ASSERT_TRUE(offerTaken);
  ASSERT_TRUE(FramesUntilActive("safeArea/RoundOver", 600));
  EXPECT_EQ(Text(kRoundOver + "TimeSurvived").rfind("Last time played: ", 0), 0u);
  const double cashEarned = MoneyController::MoneyEarnedLastRound;
  EXPECT_GT(cashEarned, 0);
  ASSERT_TRUE(Settle());  // the round's scores reach the boards

  // Home; a credit level of Health, and its explanation from the upgrades page.
  Tap(kRoundOver + "Home");
  ASSERT_TRUE(Active(kLanding + "StartButton"));
  Tap("MainMenu/Footer/Upgrades");
  const std::string health = "MainMenu/Pages/Upgrades/UpgradeList/Content/Health/";
  const double credits = SaveGameController::GetCredits();
  Tap(health + "Buy");
  EXPECT_EQ(SaveGameController::GetCreditUpgrades()->HealthLevel, 1);
  EXPECT_LT(SaveGameController::GetCredits(), credits);
  Tap(health + "Info");
  ASSERT_TRUE(Active(kDetails));
  EXPECT_EQ(Text(kDetails + "Name"), "Health");
  Tap(kDetails + "Close");
  EXPECT_FALSE(Active(kDetails));

  // Research: one started in the free slot, a second slot bought, the first rushed.
  Tap("MainMenu/Footer/Research");
  Tap(kResearch + "Slot0/Free/Select");
  ASSERT_TRUE(Interactable(kChoices + "Health/Start"));
  Tap(kChoices + "Health/Start");
  ASSERT_TRUE(Active(kResearch + "Slot0/Running"));
  gems = SaveGameController::GetGems();
  Tap(kResearch + "BuySlot/Buy");
  EXPECT_EQ(SaveGameController::GetGems(), gems - 50);
  EXPECT_TRUE(Active(kResearch + "Slot1/Free"));
  Tap(kResearch + "Slot0/Running/Rush");
  EXPECT_TRUE(Active(kResearch + "Slot0/Free"));
  EXPECT_EQ(SaveGameController::GetResearch()->ResearchUpgrades->HealthLevel, 1);

  // The rods ladder: rods bought with credits put the player on the rods board, a
  // round builds up electricity, and a confirmed sale banks it and leaves the board.
  const std::string ladderRows = kRods + "List/Content";
  TapAndSettle("MainMenu/Header/Rods");
  Tap(kRods + "Help");
  ASSERT_TRUE(Active("safeArea/RodsHelp"));
  Tap("safeArea/RodsHelp/Panel/Close");
  TapAndSettle(kRods + "Buy");
  TapAndSettle(kRods + "Buy");
  EXPECT_EQ(SaveGameController::GetRod(), 2);
  Tap(kRods + "Close");
  Platform::WallClock::Advance(121);  // past the ladder's cache
  TapAndSettle("MainMenu/Header/Rods");
  auto rows = TestSupport::BoardRowsAt(ladderRows);
  ASSERT_EQ(TestSupport::FilledRows(rows), 1u);
  EXPECT_EQ(rows[0].plainName, playerId);
  EXPECT_EQ(rows[0].score, "2");
  EXPECT_EQ(rows[0].nameColor, LeaderBoardController::SelectedColor);
  Tap(kRods + "Close");
  Tap("MainMenu/Footer/Landing");
  Tap(kLanding + "StartButton");
  PlayRoundToTheEnd();
  Tap(kRoundOver + "Home");
  const double builtUp = SaveGameController::GetPendingElectricity();
  EXPECT_GT(builtUp, 0);
  TapAndSettle("MainMenu/Header/Rods");
  Tap(kRods + "Sell");
  TapAndSettle("safeArea/RodsSellConfirm/Panel/Sell");
  EXPECT_EQ(SaveGameController::GetRod(), 0);
  EXPECT_EQ(SaveGameController::GetElectricity(), builtUp);
  EXPECT_EQ(TestSupport::FilledRows(TestSupport::BoardRowsAt(ladderRows)), 0u);
  Tap(kRods + "Close");

  // A manager card drawn at the lowest price, revealed, and equipped by a tap.
  Tap("MainMenu/Footer/Managers");
  gems = SaveGameController::GetGems();
  Tap(kManagers + "Buttons/Hire");
  Tap("safeArea/GetNewManager/Panel/TierOne");
  ASSERT_TRUE(Active("safeArea/NewManagerReveal"));
  Tap("safeArea/NewManagerReveal/Panel/Close");
  EXPECT_EQ(SaveGameController::GetGems(), gems - 25);
  const auto cards = SaveGameController::savedGame->Manager;
  ASSERT_EQ(cards->TotalUnassignedCards(), 1);
  const std::string card = "Manager" + std::to_string(cards->UnassignedCards[0]->Id);
  Frames(5);
  Tap(kManagers + "List/Content/Owned/" + card);
  EXPECT_TRUE(Active(kManagers + "List/Content/Equipped/" + card));
  EXPECT_EQ(cards->TotalAssignedCards(), 1);
  // A second card, sold after the confirmation; with no card picked the merge panel
  // merges nothing.
  Tap(kManagers + "Buttons/Hire");
  Tap("safeArea/GetNewManager/Panel/TierOne");
  Tap("safeArea/NewManagerReveal/Panel/Close");
  ASSERT_EQ(cards->TotalUnassignedCards(), 1);
  const auto spare = cards->UnassignedCards[0];
  gems = SaveGameController::GetGems();
  Tap(kManagers + "Buttons/Sell");
  Tap("safeArea/ManagerSell/Panel/List/Content/Manager" + std::to_string(spare->Id));
  Tap("safeArea/ManagerSell/Panel/Sell");
  Tap("safeArea/ManagerSellConfirm/Panel/Sell");
  EXPECT_FALSE(Active("safeArea/ManagerSell"));
  EXPECT_EQ(SaveGameController::GetGems(), gems + 8 * spare->StarLevel);
  EXPECT_EQ(cards->TotalUnassignedCards(), 0);
  Tap(kManagers + "Buttons/Merge");
  ASSERT_TRUE(Active("safeArea/MergeManager"));
  Tap("safeArea/MergeManager/Panel/Merge");
  EXPECT_TRUE(Active("safeArea/MergeManager")) << "nothing picked, nothing merged";
  Tap("safeArea/MergeManager/Panel/Close");
  EXPECT_FALSE(Active("safeArea/MergeManager"));

  // The boards: the player's round is on the cash board, in the player's own colour.
  Tap("MainMenu/Footer/Landing");
  TapAndSettle("MainMenu/Header/Leaderboard");
  TapAndSettle("safeArea/LeaderBoardSelect/Panel/MostMoney");
  EXPECT_EQ(Text("safeArea/Leaderboard/Panel/Title"), "Most Money");
  rows = TestSupport::BoardRowsAt("safeArea/Leaderboard/Panel/List/Content");
  ASSERT_EQ(rows.size(), 21u);
  ASSERT_EQ(TestSupport::FilledRows(rows), 1u);
  EXPECT_EQ(rows[0].rank, "1");
  EXPECT_EQ(rows[0].plainName, playerId);
  EXPECT_EQ(rows[0].nameColor, LeaderBoardController::SelectedColor);
  Tap("safeArea/Leaderboard/Panel/Close");
  Tap("safeArea/LeaderBoardSelect/Panel/Close");
  EXPECT_FALSE(Active("safeArea/LeaderBoardSelect"));

  // The settings: the sound volume, then an e-mail account made in the account panels.
  Tap("MainMenu/Header/Settings");
  Platform::UI::Find(kSettings + "Sound/Slider")->GetComponent<Platform::Slider>()->SetValue(0.25f);
  Tap(kSettings + "Buttons/Login");
  Tap("safeArea/LoginToAccount/Panel/CreateAccount");
  const std::string create = "safeArea/CreateAccount/Panel/";
  Type(create + "Email", "full.playthrough@example.com");
  Type(create + "Password", "reactor-password-7");
  TapAndSettle(create + "Create");
  EXPECT_FALSE(Active("safeArea/CreateAccount")) << Text(create + "Warning");
  EXPECT_TRUE(PlayFabLogin::AccountCreated);
  EXPECT_FALSE(Active(kSettings + "Buttons/Login"));
  Tap("safeArea/LoginToAccount/Panel/Close");
  Tap(kSettings + "Close");
  EXPECT_FALSE(Active("safeArea/Settings"));
  EXPECT_EQ(SaveGameController::savedGame->SoundVolume, 0.25f);

  // From here a careful player plays on, at 60 frames a second, until a round earns
  // the promotion; its panel is the player's to collect.
  {
    App::Bot::ProgressionReport report;
    App::Bot::PlayerBot bot(App::Bot::Strategy::Careful, report);
    const double started = App::Bot::PlayerBot::HoursPlayed();
    while (!Active("safeArea/TierPromotion") && App::Bot::PlayerBot::HoursPlayed() < started + 4) {
      Platform::Engine::RunFrame(1.0 / 60);
      if (!Active("safeArea/TierPromotion")) bot.Step();
    }
    ASSERT_TRUE(Active("safeArea/TierPromotion")) << report.Summary();
    std::printf("promoted after %.2f h of the careful player's play, %zu rounds\n",
                App::Bot::PlayerBot::HoursPlayed() - started, report.rounds().size());
  }
  EXPECT_EQ(SaveGameController::GetHighestTier(), 1);
  EXPECT_EQ(Text("safeArea/TierPromotion/Panel/Tier"), "Tier 1 unlocked!");
  EXPECT_EQ(Text("safeArea/TierPromotion/Panel/Reward"), " Earned: 50");
  Tap("safeArea/TierPromotion/Panel/Collect");
  EXPECT_FALSE(Active("safeArea/TierPromotion"));
  Tap(kRoundOver + "Home");
  ASSERT_TRUE(Interactable(kLanding + "Tier/NextTier"));
  Tap(kLanding + "Tier/NextTier");
  EXPECT_EQ(Text(kLanding + "Tier/TierText"), "Tier: 1");
  Tap(kLanding + "StartButton");
  EXPECT_EQ(TierController::CurrentTier(), 1);
  EXPECT_EQ(TierController::TierMoneyBonus(), 2.5);
  Frames(64 * 5);
  ASSERT_FALSE(Active("safeArea/RoundOver"));
  // The round is ended from the settings it pauses.
  Tap("RoundView/Header/Settings");
  Tap(kSettings + "Buttons/QuitRound");
  ASSERT_TRUE(Active("safeArea/RoundOver"));
  EXPECT_EQ(Text(kRoundOver + "Title"), "Reactor shut down");
  Tap(kRoundOver + "Home");
  EXPECT_EQ(SaveGameController::GetHighestTier(), 1);
  ASSERT_TRUE(Settle());

  // The next start: nothing of the first start is asked again, and the game goes on
  // where it was, here and in the account's cloud copy.
  const double gemsAtQuit = SaveGameController::GetGems();
  const double creditsAtQuit = SaveGameController::GetCredits();
  const int cardsAtQuit = SaveGameController::savedGame->Manager->TotalAssignedCards();
  EndRun();
  const std::string cloud = CloudSaveOf(playerId);
  EXPECT_NE(cloud.find("\"HighestTier\":1"), std::string::npos);
  EXPECT_NE(cloud.find("\"CurrentTierSelected\":1"), std::string::npos);
  Platform::StaticRegistry::ResetAll();
  Start();
  ASSERT_TRUE(FramesUntil([] { return PlayFabLogin::IsConnectedToPlayfab(); }));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Active(kConsent + "Accept"));
  EXPECT_FALSE(Active(kWelcome));
  EXPECT_FALSE(Active("safeArea/DailyReward")) << "claimed today";
  EXPECT_EQ(*PlayFabLogin::playfabId, playerId);
  EXPECT_EQ(Text(kLanding + "Tier/TierText"), "Tier: 1");
  EXPECT_EQ(SaveGameController::GetHighestTier(), 1);
  EXPECT_EQ(SaveGameController::GetGems(), gemsAtQuit);
  EXPECT_EQ(SaveGameController::GetCredits(), creditsAtQuit);
  EXPECT_EQ(SaveGameController::savedGame->Manager->TotalAssignedCards(), cardsAtQuit);
  EXPECT_EQ(SaveGameController::savedGame->SoundVolume, 0.25f);
}

}  // namespace
}  // namespace GameTests
