#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/bot/PlayModel.h"
#include "app/bot/ProgressionReport.h"
#include "round/RouteModel.h"

namespace App::Bot {

// How the bot plays.
//  careful: buys the cash upgrade that helps most for its price while a round runs,
//           picks up gems, uses power-ups in rounds that may earn a promotion, spends
//           credits on the upgrade or research that helps most for its price, buys a
//           second research slot and rushes research that costs one gem, buys rods and
//           sells them to bank their electricity, draws, equips and merges manager
//           cards, and plays the highest tier unlocked.
//  lazy:    retries, buys the cheapest credit upgrade as long as it can, and moves up
//           when a tier unlocks; nothing else.
enum class Strategy { Careful, Lazy };

std::optional<Strategy> ParseStrategy(std::string_view name);
std::string_view StrategyName(Strategy strategy);

// A player of the running game. After every frame Step looks at the game and acts
// between frames, as taps would: it presses the game's buttons (start, retry, home,
// collect, next tier, power-ups, gem pickups) and calls the operations the other
// buttons call (cash, credit and research purchases, rods, manager cards). It never
// writes the save itself. Every ended round goes into the report.
class PlayerBot {
 public:
  PlayerBot(Strategy strategy, ProgressionReport& report);

  void Step();

  Strategy strategy() const { return strategy_; }
  // Hours played so far (the frames' time since the game started).
  static double HoursPlayed();

 private:
  enum class Phase { WaitingForMenu, Menu, Round, AfterRound };

  void Begin();
  void PlayRound();
  void RecordRound();
  void AfterRound();
  void BetweenRounds();

  // The careful player's choices.
  Situation CurrentSituation() const;
  RoundState CurrentRoundState() const;
  int RouteIndex(const Round::RouteModel& route) const;
  void BuyCashUpgrades();
  void UsePowerUps();
  void SpendGems();
  void ManageCards();
  void ManageRods();
  void SpendCredits();
  void StartElectricResearch();
  bool Pushing() const;

  // The lazy player's choice.
  void BuyCheapestCreditUpgrades();

  Strategy strategy_;
  ProgressionReport& report_;
  Phase phase_ = Phase::WaitingForMenu;
  int waitFrames_ = 0;
  std::int64_t frame_ = 0;
  std::vector<RouteProfile> routes_;
  double cashLevelsThisRound_ = 0;
  double roundFrameTime_ = 0;  // seconds of frames of this round
  double lastRoundEnd_ = 0;    // hours
  double creditsPerSecond_ = 0;
  bool pushRound_ = false;
  double lowestHeat_ = 0;
  std::vector<CashPurchase> plan_;       // the cash levels of the last round
  std::vector<CashPurchase> roundPlan_;  // those of this round so far
};

}  // namespace App::Bot
